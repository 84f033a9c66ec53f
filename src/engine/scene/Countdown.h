#pragma once

namespace engine {

// A time that is counted in frames. A count of n runs for n frames and ends on the one after.
class Countdown {
public:
    enum class Step { Idle, Running, Ended };

    void start(int frames) { framesLeft_ = frames; }
    bool running() const { return framesLeft_ >= 0; }

    Step step() {
        if (!running()) return Step::Idle;
        return --framesLeft_ >= 0 ? Step::Running : Step::Ended;
    }

private:
    int framesLeft_ = -1;
};

} // namespace engine
