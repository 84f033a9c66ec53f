#pragma once

#include <cstdint>
#include <thread>

#include "platform/audio/Mixer.h"

namespace platform {

// The mixer on the system's sound device. Opening that can take long, so a worker does it, from the first
// `poll` on, when the window is up. With no device the sounds run their course in silence. While the game
// is paused and nothing sounds, the device is closed, for even silence costs a thread that wakes every
// buffer.
class SdlAudioOut final : public Mixer {
public:
    using Mixer::Mixer;
    ~SdlAudioOut() override;

    void poll() override;
    void setPaused(bool paused) { paused_ = paused; }

private:
    void open();
    void close();
    bool openDevice(std::uint16_t bufferFrames);

    bool paused_ = false;

    std::thread opener_;
    std::uint32_t device_ = 0; // The opener's until it has been joined.
};

} // namespace platform
