#pragma once

#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "platform/display/Clip.h"
#include "screen/map/JumpBoard.h"

namespace app {
class Main;
}

namespace screen {

class MapChart;
class MapPop;

// The scrolling view of one chart inside the chapter map. On the chart it marks the current section and
// offers a jump point for each marked section of the history.
class MapField {
public:
    static constexpr double DISP_HEIGHT = 740;
    static constexpr double SCROLL_HEIGHT = 610;

    MapField(platform::Clip& clip, app::Main& main, MapPop& owner);

    void _init();
    void _remove();
    // Keeps views of both lists, and draws nothing.
    void _set(std::span<const int> secInFlgArray, std::span<const int> sequenceArray, int sequenceNo);
    // An unknown number leaves the map as it is.
    void _reload(int mapNo);
    void play_loop();

private:
    // Follows the pointer from the first frame after a press until the release.
    struct Drag {
        bool held = false;
        std::optional<int> lastY;

        // How far the pointer has come since the last frame.
        int follow(int y);
    };

    void showJumpPoint(int section, int no);
    void onMapTap(platform::Node& node, std::function<void()> action);
    // Closes all other boards; with null, every one.
    void toggleBoard(JumpBoard* board);
    JumpBoard* openBoard();
    bool isOnText(const platform::PointerEvent& event);
    // Starts the chart gliding as far as it takes to show the whole of one of its children.
    void bringIntoView(const platform::Node& node);
    void glide();
    void jump(int no);
    void scrollTo(double offset);

    platform::Clip& clip_;
    app::Main& main;
    MapPop& owner_;
    platform::Node& _slider;
    MapChart* chart_ = nullptr;
    std::deque<JumpBoard> boards_;
    std::span<const int> visited_;
    std::span<const int> history_; // Up to the current step.
    double mapYMin = 0;
    Drag mapDrag_;
    Drag sliderDrag_;
    Drag textDrag_;
    std::optional<double> glideTo_;
    std::vector<platform::Connection> listeners_;
};

} // namespace screen
