#include "platform/audio/VorbisStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cmath>

namespace platform {
namespace {

// Decoding many packets at a time costs far less than one for each buffer of the device, for the decoder's
// tables stay in the cache.
constexpr std::size_t kAheadFrames = 8192;

} // namespace

std::unique_ptr<VorbisStream> VorbisStream::open(const std::string& path) {
    auto file = std::make_unique<OggVorbis_File>();
    if (ov_fopen(path.c_str(), file.get()) != 0) return nullptr;
    return std::unique_ptr<VorbisStream>(new VorbisStream(std::move(file)));
}

VorbisStream::VorbisStream(std::unique_ptr<OggVorbis_File> file)
    : file_(std::move(file)),
      rate_(static_cast<int>(ov_info(file_.get(), -1)->rate)),
      rightChannel_(ov_info(file_.get(), -1)->channels > 1 ? 1 : 0) {
    decoded_.reserve(kAheadFrames);
}

VorbisStream::~VorbisStream() {
    ov_clear(file_.get());
}

double VorbisStream::positionMs() const {
    return static_cast<double>(position_) * 1000 / rate_;
}

bool VorbisStream::seek(double ms) {
    const long long target = std::llround(ms * rate_ / 1000);
    if (target == position_) return true;
    if (ov_pcm_seek(file_.get(), target) != 0) return false;
    decoded_.clear();
    read_ = 0;
    position_ = target;
    return true;
}

bool VorbisStream::decodeAhead() {
    decoded_.clear();
    read_ = 0;
    while (decoded_.size() < kAheadFrames) {
        float** channels = nullptr;
        const auto room = static_cast<int>(kAheadFrames - decoded_.size());
        const long frames = ov_read_float(file_.get(), &channels, room, nullptr);
        if (frames == OV_HOLE) continue;
        if (frames <= 0) break;
        for (long i = 0; i < frames; ++i) decoded_.push_back({channels[0][i], channels[rightChannel_][i]});
    }
    return !decoded_.empty();
}

} // namespace platform
