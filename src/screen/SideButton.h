#pragma once

#include "platform/display/Clip.h"

namespace screen {

// A button at the edge of the story screen that comes and goes with the top bar. It takes taps from _open
// until _close, and so during its opening too.
class SideButton {
public:
    explicit SideButton(platform::Clip& clip);

    void _open();
    void _close();
    bool _isActive() const { return active_; }

    platform::Clip& clip;

private:
    void takeTaps(bool active);

    const int FRAME_OPENING = clip.frameOf("FRAME_OPENING");
    const int FRAME_CLOSING = clip.frameOf("FRAME_CLOSING");
    bool active_ = false;
};

} // namespace screen
