#pragma once

#include <cstdint>
#include <random>

#include "platform/Geometry.h"

namespace platform {
class Platform;
}

namespace autoplay {

// Presses, drags, pauses and resumes at random, to shake out what no sensible player would do.
class Monkey {
public:
    Monkey(platform::Platform& platform, std::uint32_t seed) : platform_(platform), random_(seed) {}

    // Call after every frame.
    void play();
    // Lifts its finger and brings the app back.
    void letGo();

private:
    bool oneIn(unsigned chances) { return random_() % chances == 0; }
    platform::Point anywhere();
    void setPaused(bool paused);
    void release();

    platform::Platform& platform_;
    std::mt19937 random_;
    platform::Point finger_;
    bool pressed_ = false;
    bool paused_ = false;
};

} // namespace autoplay
