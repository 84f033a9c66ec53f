/*
 * Keeps a list of timers that share their live flag with the Connection handed out, so dropping
 * the connection cancels the call. Dead timers stay listed until the next run clears them.
 */
#include "platform/Timers.h"

namespace platform {

Connection Timers::after(std::int64_t millis, std::function<void()> call) {
    return add({std::move(call), clock_.millis() + millis, 0});
}

Connection Timers::every(std::int64_t millis, std::function<void()> call) {
    return add({std::move(call), clock_.millis() + millis, millis});
}

Connection Timers::add(Timer timer) {
    const auto& added = timers_.emplace_back(std::make_shared<Timer>(std::move(timer)));
    return Connection({added, &added->live});
}

void Timers::run() {
    const auto now = clock_.millis();
    std::erase_if(timers_, [](const auto& timer) { return !timer->live; });
    // Works on a copy because a call may add timers; those wait for the next run, even if due at
    // once.
    auto due = timers_;
    std::erase_if(due, [&](const auto& timer) { return timer->due > now; });
    std::ranges::stable_sort(due, {}, &Timer::due);
    for (const auto& timer : due) {
        // An earlier call in this run may have ended this timer.
        if (!timer->live) continue;
        timer->live = timer->period > 0;
        timer->due += timer->period;
        // Drops missed turns: due at 100 with a period of 50, a run at 230 makes one call and sets
        // the next for 280.
        if (timer->due <= now) timer->due = now + timer->period;
        timer->call();
    }
}

} // namespace platform
