/*
 * Runs a fade through frames and cues: `_open` plays from OPEN, the "black" cue calls back,
 * `_close` plays from CLOSE, and the "ended" cue calls `_remove`.
 */
#include "app/BlackFade.h"

#include "platform/display/Clip.h"

namespace app {
namespace {

constexpr double kParkedX = 5000;

} // namespace

BlackFade::BlackFade(platform::Clip& clip)
    : clip_(clip), OPEN(clip.frameOf("OPEN")), CLOSE(clip.frameOf("CLOSE")) {
    clip_.onCue("ended", [this] { _remove(); });
}

void BlackFade::_init(std::function<void()> onBlack) {
    clip_.onCue("black", std::move(onBlack));
}

void BlackFade::_open() {
    active_ = true;
    clip_.setPosition({0, 0});
    clip_.show();
    clip_.gotoAndPlay(OPEN);
}

void BlackFade::_close() {
    clip_.gotoAndPlay(CLOSE);
}

void BlackFade::_remove() {
    active_ = false;
    clip_.gotoAndStop(1);
    // Moved aside, not hidden; `_open` brings it back to the origin.
    clip_.setX(kParkedX);
}

} // namespace app
