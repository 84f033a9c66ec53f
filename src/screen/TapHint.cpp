/*
 * Turns the two flags into one look and touches the clip only when that look changes, so a call on
 * every frame doesn't keep restarting the fade.
 */
#include "screen/TapHint.h"

namespace screen {

TapHint::TapHint(platform::Clip& clip) : clip(clip) {
    clip.gotoAndStop(1);
    clip.hide();
}

void TapHint::show(bool shown, bool besidePhone) {
    const Look look = !shown ? Look::None : besidePhone ? Look::Round : Look::Wide;
    if (look == look_) return;
    look_ = look;
    clip.setVisible(shown);
    if (look == Look::None) {
        clip.gotoAndStop(1);
    } else {
        clip.gotoAndPlay(look == Look::Round ? "FRAME_ROUND" : "FRAME_WIDE");
    }
}

} // namespace screen
