#pragma once

#include "platform/display/Clip.h"
#include "screen/Stat.h"

namespace sound {
class SeMaster;
}

namespace screen {

// The bar that takes the top bar's place during a chain of timed questions. It has a segment for each
// question, marks the one at stake, and loses it to a right answer.
class ATGauge {
public:
    static constexpr double GAUGE_WIDTH = 550;
    static constexpr int FRAME_OPENING = 28;
    static constexpr int FRAME_CLOSING = 10;
    static constexpr int FRAME_MOVE = 14;

    ATGauge(platform::Clip& clip, sound::SeMaster& seMaster);

    void _set(int segments);
    void _open();
    void _close();
    void play_loop();
    bool _isActive() const { return isUp(stat); }
    // Marks the last segment that is left.
    void setYokoku();
    void delYokoku();
    // 1 takes a segment away; anything else only clears the mark.
    void damage(int flg = 0);

    platform::Clip& clip;

private:
    double gaugePartWidth() const { return GAUGE_WIDTH / pointMax; }
    void stepOpening();
    void stepSegment();
    void showCount();

    sound::SeMaster& seMaster;
    platform::Node& _in;
    platform::Node& light_mc;
    platform::Node& yokoku_mc;
    Stat stat = STAT_CLOSED;
    int pointMax = 1;
    int point = 1;
    int moveCnt = 0;
    bool moveFlg = false;   // An answer is being shown,
    bool damageFlg = false; // and it was right.
};

} // namespace screen
