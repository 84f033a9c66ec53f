#pragma once

namespace platform {
struct DeviceFacts;
}

namespace app {

// How much of the stage and its surroundings the screen shows, in stage units. The whole design stage is
// always visible; a screen of other proportions sees beyond it on two sides.
struct ScreenFit {
    static constexpr int stageWidth = 640;
    static constexpr int stageHeight = 960;
    // Nothing is drawn for more than this: black bands cover the rest.
    static constexpr int kMaxDisplayHeight = 1160;

    explicit ScreenFit(const platform::DeviceFacts& device);

    int displayWidth = stageWidth;
    int displaynHeight = stageHeight;
    int stdY = 0; // The top edge of what is visible: 0 down to -100.
};

} // namespace app
