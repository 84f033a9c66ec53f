#include "platform/audio/sdl/SdlAudioOut.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <utility>

namespace platform {
namespace {

constexpr Uint16 kBufferFrames = 1024; // 23 ms: less than a frame.
// With no sound card nobody hears how late a sound is, and a long buffer wakes the mixer less often.
constexpr Uint16 kSilentBufferFrames = 4096;

void fillBuffer(void* mixer, Uint8* bytes, int size) {
    const std::size_t samples = static_cast<std::size_t>(size) / sizeof(float);
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(bytes), samples});
}

// Left to itself, ALSA prints a line for each place where it finds no sound card.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

SdlAudioOut::~SdlAudioOut() {
    close();
}

void SdlAudioOut::poll() {
    Mixer::poll();
    const bool wanted = !paused_ || !silent();
    if (wanted && !opener_.joinable()) open();
    if (!wanted && opener_.joinable()) close();
}

void SdlAudioOut::open() {
    opener_ = std::thread([this] {
        snd_lib_error_set_handler(ignoreAlsaError);
        if (openDevice(kBufferFrames)) return;
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        openDevice(kSilentBufferFrames);
    });
}

void SdlAudioOut::close() {
    if (!opener_.joinable()) return;
    opener_.join();
    if (device_ == 0) return;
    SDL_CloseAudioDevice(std::exchange(device_, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOut::openDevice(std::uint16_t bufferFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    const SDL_AudioSpec format{.freq = kRate,
                               .format = AUDIO_F32SYS,
                               .channels = kChannels,
                               .samples = bufferFrames,
                               .callback = fillBuffer,
                               .userdata = static_cast<Mixer*>(this)};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

} // namespace platform
