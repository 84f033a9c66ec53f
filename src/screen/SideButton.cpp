/*
 * Plays the button's opening and closing, and switches active_ together with the clip's mouse
 * input; a repeated _open or _close returns early, so its animation doesn't restart.
 */
#include "screen/SideButton.h"

namespace screen {

SideButton::SideButton(platform::Clip& clip) : clip(clip) {
    clip.setMouseChildren(false);
    takeTaps(false);
}

void SideButton::_open() {
    if (active_) return;
    takeTaps(true);
    clip.show();
    clip.gotoAndPlay(FRAME_OPENING);
}

void SideButton::_close() {
    if (!active_) return;
    takeTaps(false);
    clip.gotoAndPlay(FRAME_CLOSING);
}

void SideButton::takeTaps(bool active) {
    active_ = active;
    clip.setMouseEnabled(active);
}

} // namespace screen
