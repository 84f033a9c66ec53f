#pragma once

#include <string_view>

#include "platform/display/Clip.h"
#include "screen/SerifText.h"

namespace app {
struct Progress;
}

namespace screen {

// The dialogue window. It shows who speaks, types a text page by page at the player's speed, and answers
// taps: one completes the page being typed, the next turns it, and the one after the last page closes the
// window.
class SerifBoard {
public:
    // Frames waited between two units.
    static constexpr int SPEED_FAST = 0;
    static constexpr int SPEED_NORMAL = 1;
    static constexpr int SPEED_LATE = 2;

    SerifBoard(platform::Clip& clip, const app::Progress& settings);

    // An empty name is narration. Starts afresh if the window is open already.
    void _open(std::string_view charaName, std::string_view serifText);
    void _close();
    bool _isActive() const { return open_; }
    // False if the tap found nothing more to show: the window has closed, and the story should go on.
    bool toNext();
    void play_loop();

    platform::Clip& clip;

private:
    bool typing() const { return open_ && charDispCnt < text_.unitCount(textDispCnt); }
    void showUnits(int count);

    const app::Progress& settings_;
    platform::TextField& charaName_text;
    platform::TextField& serif_text;
    platform::Node& next_mark;
    SerifText text_;
    bool open_ = false;
    int textDispCnt = -1; // The page shown.
    int charDispCnt = 0;  // How many of its units are drawn.
    int textSpeedCnt = 0;
    int textSpeedCntMax = SPEED_NORMAL;
};

} // namespace screen
