#pragma once

#include "platform/Clock.h"
#include "platform/Signal.h"

namespace platform {

// Calls that wait for the clock. They run on the game's thread, between frames, also while the game is not
// in front.
class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    // The connection turns false once the call has been made.
    Connection after(std::int64_t millis, std::function<void()> call);
    Connection every(std::int64_t millis, std::function<void()> call);

    // Makes the calls that are due, earliest first. A repeating timer that has fallen behind fires once.
    void run();

private:
    struct Timer {
        std::function<void()> call;
        std::int64_t due;
        std::int64_t period; // 0 for once
        bool live = true;
    };
    Connection add(Timer timer);

    const Clock& clock_;
    std::vector<std::shared_ptr<Timer>> timers_;
};

} // namespace platform
