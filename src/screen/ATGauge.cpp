/*
 * Runs the gauge as a small state machine that play_loop advances by one frame per call. _set
 * gives the number of segments and _open lets the bar grow to full width; after that setYokoku
 * marks the last segment and damage settles it. Opening, closing and the segment step share the
 * counter moveCnt, so whatever starts one of them sets it back to 0.
 */
#include "screen/ATGauge.h"

#include <algorithm>

#include "platform/display/TextField.h"
#include "sound/SeMaster.h"

namespace screen {
namespace {

constexpr double kOutOfSightX = -1000;

} // namespace

ATGauge::ATGauge(platform::Clip& clip, sound::SeMaster& seMaster)
    : clip(clip),
      seMaster(seMaster),
      _in(clip.child("_in")),
      light_mc(clip.child("light_mc")),
      yokoku_mc(clip.child("yokoku_mc")) {
    clip.hide();
    light_mc.hide();
}

void ATGauge::_set(int segments) {
    // At least 1, because gaugePartWidth divides by pointMax.
    point = pointMax = std::max(segments, 1);
    clip.clip("notches").gotoAndStop(pointMax);
    showCount();
}

void ATGauge::_open() {
    if (_isActive()) return;
    stat = STAT_OPENING;
    moveCnt = 0;
    damageFlg = false;
    clip.show();
    _in.setWidth(0);
    yokoku_mc.hide();
    light_mc.hide();
}

void ATGauge::_close() {
    if (!_isActive()) return;
    stat = STAT_CLOSING;
    moveCnt = 0;
}

void ATGauge::play_loop() {
    if (stat == STAT_OPENING) stepOpening();
    // Ten calls pass with the clip still visible, and the eleventh hides it.
    if (stat == STAT_CLOSING && moveCnt++ >= FRAME_CLOSING) {
        stat = STAT_CLOSED;
        clip.hide();
    }
    if (stat == STAT_OPENED && moveFlg) stepSegment();
}

void ATGauge::setYokoku() {
    // With 5 segments each is 550 / 5 = 110 wide, so with all of them left the mark starts at 440.
    yokoku_mc.setX(gaugePartWidth() * (point - 1));
    yokoku_mc.setWidth(gaugePartWidth());
    yokoku_mc.show();
}

void ATGauge::delYokoku() {
    yokoku_mc.setX(kOutOfSightX);
}

void ATGauge::damage(int flg) {
    damageFlg = flg == 1;
    if (damageFlg) {
        delYokoku();
        // The count drops at once, while the bar catches up over the following frames in
        // stepSegment.
        point = std::max(point - 1, 0);
    }
    moveFlg = true;
    moveCnt = 0;
    showCount();
}

void ATGauge::stepOpening() {
    if (moveCnt < FRAME_OPENING) {
        ++moveCnt;
        // Adds 550 / 28, about 19.6, on each of 28 frames, with a sound on every second one. The
        // next call sets the exact width, so rounding errors don't remain.
        _in.setWidth(_in.width() + GAUGE_WIDTH / FRAME_OPENING);
        if (moveCnt % 2 == 0) seMaster.playSound(sound::SeRegister::SE_AT_GAUGE);
        return;
    }
    stat = STAT_OPENED;
    moveCnt = 0;
    _in.setWidth(GAUGE_WIDTH);
}

void ATGauge::stepSegment() {
    // True for 14 calls and false on the fifteenth, which finishes the step.
    moveFlg = moveCnt++ < FRAME_MOVE;
    if (damageFlg) {
        const double narrower = std::max(_in.width() - gaugePartWidth() / FRAME_MOVE, 0.0);
        // Going from 5 segments to 4, the bar loses 110 / 14, about 7.9, a frame and is then set
        // to exactly 440. The light follows its right edge until then.
        _in.setWidth(moveFlg ? narrower : gaugePartWidth() * point);
        light_mc.setX(_in.width());
        light_mc.setVisible(moveFlg);
    } else if (!moveFlg) {
        // Without a loss the mark stays for the length of the step before it goes.
        delYokoku();
    }
}

void ATGauge::showCount() {
    clip.text("point_text").setText(std::to_string(point) + "/" + std::to_string(pointMax));
}

} // namespace screen
