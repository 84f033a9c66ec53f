/*
 * Slides the bar between two heights taken from its clip. _init has to run before the first _open,
 * since it works out both places. After that, _open and _close start a slide, play_loop moves it
 * on by a frame, and each change of state goes through enter.
 */
#include "screen/InfoBar.h"

namespace screen {

InfoBar::InfoBar(platform::Clip& clip)
    : clip(clip), gauge(clip.clip("gauge")), menu_btn(clip.child("menu_btn")) {
    clip.hide();
    clip.setMouseEnabled(false);
}

void InfoBar::_init() {
    // Reads the present position, so a second call with the bar moved up would take the hidden
    // place for the resting one.
    shownY_ = clip.y();
    hiddenY_ = shownY_ - clip.height();
    clip.setY(hiddenY_);
}

void InfoBar::_set(int dayNo, const CharaGauge::Gauges& gaugePoints, int gaugeMode) {
    platform::Clip& day_mc = clip.clip("day_mc");
    // Frames count from 1, so day 0 is on frame 1.
    if (dayNo >= 0 && dayNo < day_mc.totalFrames()) day_mc.gotoAndStop(dayNo + 1);
    gauge.changeMode(gaugeMode);
    gauge.setPoint(gaugePoints);
    clip.child("gal_name").setVisible(gaugeMode == 2);
}

void InfoBar::_open() {
    if (!_isActive()) enter(STAT_OPENING, hiddenY_);
}

void InfoBar::_close() {
    if (_isActive()) enter(STAT_CLOSING, shownY_);
}

void InfoBar::play_loop() {
    const double travel = shownY_ - hiddenY_;
    if (stat == STAT_OPENING) {
        if (moveCnt++ < FRAME_OPENING) {
            // A bar 60 high moves 6 a frame for ten frames; the eleventh call sets the final place
            // exactly.
            clip.moveBy(0, travel / FRAME_OPENING);
        } else {
            enter(STAT_OPENED, shownY_);
        }
    } else if (stat == STAT_CLOSING) {
        if (moveCnt++ < FRAME_CLOSING) {
            clip.moveBy(0, -travel / FRAME_CLOSING);
        } else {
            enter(STAT_CLOSED, hiddenY_);
        }
    }
}

void InfoBar::enter(Stat state, double y) {
    stat = state;
    moveCnt = 0;
    // Sets the place outright, so a slide starts from its proper end wherever the bar was.
    clip.setY(y);
    clip.setVisible(state != STAT_CLOSED);
}

} // namespace screen
