/*
 * Mixes the host's sounds into a WAV file and notes pages and sounds in a text file, both on the
 * host's clock. The constructor writes a header for no data and connects the mixer. Each `catchUp`
 * then adds the samples due by now, with `framesWritten_` as the measure of progress, and the
 * destructor disconnects the mixer and writes the header again with the final sizes.
 */
#include "SoundRecorder.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "app/Main.h"
#include "engine/GameScene.h"
#include "platform/Assets.h"
#include "platform/host/HeadlessHost.h"

namespace autoplay {
namespace {

constexpr int kBytesPerSample = 2;
constexpr int kHeaderBytes = 44;
// Bounds the buffer: a long gap is mixed in pieces of at most this many frames.
constexpr std::int64_t kChunkFrames = 4096;

template <typename Number>
void put(std::ofstream& out, Number value) {
    // Writes the low byte first, as WAV requires, whatever the byte order of the machine: 0x1234
    // goes out as 34 12. A negative sample keeps its two's complement bytes, so -2 goes out as FE
    // FF.
    for (std::size_t byte = 0; byte < sizeof(Number); ++byte) {
        out.put(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * byte)) & 0xFF));
    }
}

std::int16_t toPcm(float sample) {
    // The clamp comes first, because a loud mix may pass 1.0 and would not fit in 16 bits once
    // scaled.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767));
}

} // namespace

SoundRecorder::SoundRecorder(platform::HeadlessHost& host, const app::Main& main,
                             const std::filesystem::path& wav)
    : host_(host),
      main_(main),
      mixer_(platform::findSounds().string()),
      wav_(wav, std::ios::binary),
      cues_(std::filesystem::path(wav).replace_extension(".txt")) {
    // Throws before the host is given the mixer's address, as the destructor does not run after a
    // failed constructor.
    if (!wav_ || !cues_) throw std::runtime_error("cannot write " + wav.string());
    writeHeader();
    host_.audio.echoTo(&mixer_);
}

SoundRecorder::~SoundRecorder() {
    // The host must drop its pointer before `mixer_` is destroyed.
    host_.audio.echoTo(nullptr);
    // The new header is as long as the first one, so it replaces just that and leaves the samples
    // alone.
    wav_.seekp(0);
    writeHeader();
}

void SoundRecorder::catchUp() {
    noteNewSounds();
    // Taken from the total time and not added up per step, so rounding never accumulates.
    const std::int64_t due = host_.clock.millis() * platform::Mixer::kRate / 1000;
    std::vector<float> samples;
    while (framesWritten_ < due) {
        const std::int64_t frames = std::min(kChunkFrames, due - framesWritten_);
        samples.resize(frames * platform::Mixer::kChannels);
        mixer_.mix(samples);
        for (const float sample : samples) put(wav_, toPcm(sample));
        framesWritten_ += frames;
    }
}

// Each line begins with the time in seconds. A page of the story gets a line when it shows, with its section
// and number, and a sound when it starts, with its gain.
void SoundRecorder::noteNewSounds() {
    const engine::Section* section = main_.gameScene ? main_.gameScene->section.get() : nullptr;
    // Without a section the pair is -1, -1, which is also the initial `page_`, so nothing is noted
    // before the first page.
    const std::pair page{section ? section->sectionNo() : -1, section ? section->nowPageNo : -1};
    char line[200];
    if (page != page_) {
        page_ = page;
        std::snprintf(line, sizeof line, "%9.3f  section %d page %d\n", host_.clock.millis() / 1000.0,
                      page.first, page.second);
        cues_ << line;
    }
    const std::vector<platform::Playback>& played = host_.audio.played();
    // `played` holds the sounds since the launch, and `soundsNoted_` is the index of the first one
    // not yet written.
    for (; soundsNoted_ < played.size(); ++soundsNoted_) {
        std::snprintf(line, sizeof line, "%9.3f  sound %s x%.2f\n", host_.clock.millis() / 1000.0,
                      played[soundsNoted_].sound.c_str(), played[soundsNoted_].gain);
        cues_ << line;
    }
    cues_.flush();
}

// A RIFF header for 16-bit stereo PCM, with the sizes of what has been written so far.
void SoundRecorder::writeHeader() {
    const std::uint32_t dataBytes = framesWritten_ * platform::Mixer::kChannels * kBytesPerSample;
    const std::uint16_t blockAlign = platform::Mixer::kChannels * kBytesPerSample;
    wav_ << "RIFF";
    // The RIFF size leaves out the 8 bytes of its own tag and size field, so an empty recording
    // gives 36.
    put<std::uint32_t>(wav_, kHeaderBytes - 8 + dataBytes);
    wav_ << "WAVEfmt ";
    put<std::uint32_t>(wav_, 16);
    put<std::uint16_t>(wav_, 1); // PCM
    put<std::uint16_t>(wav_, platform::Mixer::kChannels);
    put<std::uint32_t>(wav_, platform::Mixer::kRate);
    put<std::uint32_t>(wav_, platform::Mixer::kRate * blockAlign);
    put<std::uint16_t>(wav_, blockAlign);
    put<std::uint16_t>(wav_, 8 * kBytesPerSample);
    wav_ << "data";
    put<std::uint32_t>(wav_, dataBytes);
}

} // namespace autoplay
