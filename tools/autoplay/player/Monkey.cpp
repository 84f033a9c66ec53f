#include "player/Monkey.h"

#include <utility>

#include "platform/Platform.h"

namespace autoplay {

using platform::Pointer;

void Monkey::play() {
    constexpr unsigned kFramesPerPause = 400;
    constexpr unsigned kFramesPaused = 10;
    constexpr unsigned kPressesPerDrag = 5;

    if (oneIn(paused_ ? kFramesPaused : kFramesPerPause)) setPaused(!paused_);
    if (paused_) return;
    if (!pressed_) {
        finger_ = anywhere();
        pressed_ = true;
        platform_.stage.dispatch({Pointer::Press, finger_});
        if (!oneIn(kPressesPerDrag)) release();
    } else if (oneIn(2)) {
        finger_ = anywhere();
        platform_.stage.dispatch({Pointer::Move, finger_});
    } else {
        release();
    }
}

void Monkey::letGo() {
    setPaused(false);
    release();
}

platform::Point Monkey::anywhere() {
    const platform::Rect& screen = platform_.stage.visibleArea();
    std::uniform_real_distribution<double> part;
    return {screen.x + part(random_) * screen.width, screen.y + part(random_) * screen.height};
}

void Monkey::setPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused)
        (paused ? platform_.deactivated : platform_.activated).emit();
}

void Monkey::release() {
    if (std::exchange(pressed_, false)) platform_.stage.dispatch({Pointer::Release, finger_});
}

} // namespace autoplay
