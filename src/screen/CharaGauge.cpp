/*
 * Keeps the values shown in pointArray and draws them through the table kBars. setPoint changes
 * them at once, whereas addPoint sets a target that play_loop approaches frame by frame. Both
 * limit what they are given to the range from GAUGE_MIN to GAUGE_MAX.
 */
#include "screen/CharaGauge.h"

#include <algorithm>

#include "platform/display/TextField.h"

namespace screen {
namespace {

using app::PlayState;

struct Bar {
    int slot;
    const char* level;
    const char* label;
    const char* number;
};

// The first value appears in both layouts. _disp fills all the bars whichever layout is visible,
// so changeMode needs no redraw.
constexpr Bar kBars[] = {
    {0, "gauge1._in1", "gauge1.text1_mc", "gauge1.text1_mc.per1_text"},
    {0, "gauge2._in1", "gauge2.text1_mc", "gauge2.text1_mc.per1_text"},
    {1, "gauge2._in2", "gauge2.text2_mc", "gauge2.text2_mc.per2_text"},
};

int clamped(int points) {
    return std::clamp(points, PlayState::GAUGE_MIN, PlayState::GAUGE_MAX);
}

} // namespace

void CharaGauge::_init(int mode, const Gauges& points, bool delTextFlg) {
    changeMode(mode);
    setPoint(points);
    for (const Bar& bar : kBars) clip.child(bar.label).setVisible(!delTextFlg);
}

void CharaGauge::changeMode(int mode) {
    clip.child("gauge1").setVisible(mode == 1);
    clip.child("gauge2").setVisible(mode == 2);
}

void CharaGauge::setPoint(const Gauges& points) {
    std::transform(points.begin(), points.end(), pointArray.begin(), clamped);
    _disp();
}

bool CharaGauge::addPoint(int charaNo, int delta) {
    if (charaNo < 1 || charaNo > PlayState::CHARA_NUM || move_) return false;
    const int slot = charaNo - 1;
    // Character numbers start at 1, slots at 0. The target is limited before counting starts, so
    // the value can reach it.
    move_ = Move{slot, clamped(pointArray[slot] + delta)};
    return true;
}

void CharaGauge::play_loop() {
    if (!move_) return;
    int& value = pointArray[move_->slot];
    // The move ends one frame after the target is reached. From 40 to 43 takes three frames of
    // counting, and the fourth clears move_.
    if (value == move_->resultPoint) {
        move_.reset();
    } else {
        value += value < move_->resultPoint ? 1 : -1;
    }
    _disp();
}

void CharaGauge::_disp() {
    for (const Bar& bar : kBars) {
        const int value = pointArray[bar.slot];
        // GAUGE_HEIGHT is a double and comes first, so the division keeps its fraction.
        clip.child(bar.level).setHeight(GAUGE_HEIGHT * value / PlayState::GAUGE_MAX);
        clip.text(bar.number).setText(std::to_string(value));
    }
}

} // namespace screen
