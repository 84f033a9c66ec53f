/*
 * Each callback adds a letter to a string, so one comparison checks both which callbacks of a
 * signal or timer ran and in what order.
 */
#include <gtest/gtest.h>

#include "platform/host/HeadlessHost.h"

namespace platform {
namespace {

TEST(SignalTest, CallsByPriorityAndCopesWithChangesDuringACall) {
    Signal<> signal;
    std::string calls;
    Connection dropped, added;
    const Connection low = signal.connect([&] { calls += 'l'; }, -1);
    const Connection first = signal.connect([&] {
        calls += 'f';
        dropped.reset();
        added = signal.connect([&] { calls += 'a'; }, 9);
    });
    dropped = signal.connect([&] { calls += 'd'; });
    // The first emit gives "fl": d is dropped before its turn and a joins too late. The second
    // gives "afl".
    signal.emit();
    signal.emit();
    EXPECT_EQ(calls, "flafl");
}

TEST(TimersTest, FireInOrderAndDoNotCatchUp) {
    VirtualClock clock;
    Timers timers(clock);
    std::string calls;
    const Connection repeating = timers.every(100, [&] { calls += 'r'; });
    const Connection once = timers.after(50, [&] { calls += 'o'; });
    timers.after(10, [&] { calls += 'x'; }).reset();
    // The clock reads 49, 1000, 1099 and 1100. At 1000 ten repeats are due but make one r; the
    // next comes at 1100.
    for (const int millis : {49, 951, 99, 1}) {
        clock.advance(millis);
        timers.run();
        calls += '.';
    }
    EXPECT_EQ(calls, ".or..r.");
    EXPECT_FALSE(once);
}

} // namespace
} // namespace platform
