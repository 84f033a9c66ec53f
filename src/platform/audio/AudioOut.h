#pragma once

#include <functional>
#include <string>

namespace platform {

// What to play, and how.
struct Playback {
    std::string sound;       // Its name in the sound library.
    double startMs = 0;      // Where the first run begins.
    double gain = 1;         // 1 plays it as recorded; up to kMaxGain.
    int repeats = 0;         // Further runs, which follow without a gap.
    double repeatFromMs = 0; // Where those begin.
};

// Plays library sounds, any number at once, each on a channel of its own. A sound that cannot be found or
// read is a silence of no length, and a call on a channel that has ended does nothing.
class AudioOut {
public:
    using Channel = int;
    static constexpr double kMaxGain = 2.5;

    virtual ~AudioOut() = default;

    // `onComplete` runs inside `poll`, once the last run has ended, unless the channel was stopped before.
    virtual Channel play(const Playback& playback, std::function<void()> onComplete) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
    virtual void setGain(Channel channel, double gain) = 0;
    // From the beginning of the sound.
    virtual double positionMs(Channel channel) = 0;

    // The host calls this on the game's thread, between frames.
    virtual void poll() = 0;
};

} // namespace platform
