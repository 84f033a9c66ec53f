#pragma once

#include <optional>

#include "app/PlayState.h"
#include "platform/display/Clip.h"

namespace screen {

// The women's gauges, as the top bar, the gauge dialog and the boards of the chapter map show them: the
// girlfriend's alone in mode 1, both in mode 2. A change can be counted in, one point a frame.
class CharaGauge {
public:
    using Gauges = app::PlayState::Gauges;
    static constexpr double GAUGE_HEIGHT = 180;

    explicit CharaGauge(platform::Clip& clip) : clip(clip) {}

    void _init(int mode, const Gauges& points, bool delTextFlg = false);
    void changeMode(int mode);
    void setPoint(const Gauges& points);
    // Starts counting. False for an unknown character, and while another change is being counted.
    bool addPoint(int charaNo, int delta);
    bool _isMoving() const { return move_.has_value(); }
    void play_loop();
    // The blink that tells of pending points.
    void setYokoku() { clip.gotoAndPlay("FRAME_START"); }
    void delYokoku() { clip.gotoAndStop("FRAME_STOP"); }

    platform::Clip& clip;
    Gauges pointArray = app::PlayState::GAUGE_DEFAULT_ARRAY; // The values shown.

private:
    struct Move {
        int slot;
        int resultPoint;
    };

    void _disp();

    std::optional<Move> move_;
};

} // namespace screen
