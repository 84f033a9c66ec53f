#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Keeps a listener or a timer alive. Dropping it, also from inside its own call, ends it; assigning a new one
// replaces it, so listening twice through the same member is listening once.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<bool> live) : live_(std::move(live)) {}
    Connection(Connection&&) = default;
    Connection& operator=(Connection&& other) noexcept {
        reset();
        live_ = std::move(other.live_);
        return *this;
    }
    ~Connection() { reset(); }

    explicit operator bool() const { return live_ && *live_; }
    void reset() {
        if (live_) *live_ = false;
        live_.reset();
    }
    // Leaves the listener in place for as long as its source lives.
    void detach() { live_.reset(); }

private:
    std::shared_ptr<bool> live_;
};

// A list of listeners that may change while it is being called. Higher priorities come first, then older
// listeners; one added during a call waits for the next.
template <typename... Args>
class Signal {
public:
    Connection connect(std::function<void(Args...)> listener, int priority = 0) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->live; });
        const auto slot = std::make_shared<Slot>(Slot{std::move(listener), priority});
        const auto lower = [&](const auto& other) { return other->priority < priority; };
        slots_.insert(std::find_if(slots_.begin(), slots_.end(), lower), slot);
        return Connection({slot, &slot->live});
    }

    void emit(Args... args) const {
        for (const auto slots = slots_; const auto& slot : slots) {
            if (slot->live) slot->listener(args...);
        }
    }

private:
    struct Slot {
        std::function<void(Args...)> listener;
        int priority;
        bool live = true;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace platform
