#pragma once

#include "screen/CharaGauge.h"
#include "screen/Stat.h"

namespace screen {

// The bar that slides in at the top of the story screen, with the day, the gauges and the menu button.
class InfoBar {
public:
    static constexpr int FRAME_OPENING = 10;
    static constexpr int FRAME_CLOSING = 10;

    explicit InfoBar(platform::Clip& clip);

    // Takes the place where the scene has put it as its resting place.
    void _init();
    // A day outside 0 to 7 keeps the day shown.
    void _set(int dayNo, const CharaGauge::Gauges& gaugePoints, int gaugeMode);
    void _open();
    void _close();
    void play_loop();
    bool _isActive() const { return isUp(stat); }
    void setGaugeYokoku() { gauge.setYokoku(); }
    void delGaugeYokoku() { gauge.delYokoku(); }

    platform::Clip& clip;
    CharaGauge gauge;
    platform::Node& menu_btn;

private:
    void enter(Stat state, double y);

    Stat stat = STAT_CLOSED;
    int moveCnt = 0;
    double shownY_ = 0;
    double hiddenY_ = 0;
};

} // namespace screen
