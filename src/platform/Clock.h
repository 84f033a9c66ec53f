#pragma once

#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since launch; never runs backwards.
    virtual std::int64_t millis() const = 0;
    // Milliseconds since 1970 by the calendar.
    virtual std::int64_t epochMillis() const = 0;
    // Whether time stands still while work is done elsewhere, so that its results come at a repeatable moment.
    virtual bool waitsForWork() const { return false; }
};

} // namespace platform
