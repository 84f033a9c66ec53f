#pragma once

#include <cstdint>
#include <random>

#include "platform/Geometry.h"

namespace platform {
class HeadlessHost;
}

namespace autoplay {

// Presses, drags, scrolls, pauses and resumes at random, to shake out what no sensible player would do. Its
// mood changes now and then: pressing blindly gets it through the story, aiming at things gets it into the
// menus, and dawdling lets the timers run out.
class Monkey {
public:
    Monkey(platform::HeadlessHost& host, std::uint32_t seed) : host_(host), random_(seed) { changeMood(); }

    // Call after every frame.
    void play();
    // Lifts its finger and brings the app back.
    void letGo();

private:
    bool oneIn(unsigned chances) { return random_() % chances == 0; }
    void changeMood();
    void useFinger();
    platform::Point anywhere();
    platform::Point onSomething();
    void setPaused(bool paused);
    void release();

    platform::HeadlessHost& host_;
    std::mt19937 random_;
    unsigned framesPerAction_ = 1;
    bool aiming_ = false;
    platform::Point finger_;
    bool pressed_ = false;
    bool paused_ = false;
};

} // namespace autoplay
