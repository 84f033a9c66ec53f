/*
 * Converts the device's proportions to stage units; Windows keeps the plain stage size.
 */
#include "app/ScreenFit.h"

#include <algorithm>

#include "platform/device/Device.h"

namespace app {

ScreenFit::ScreenFit(const platform::DeviceFacts& device) {
    if (device.isWindows()) return;
    displayWidth = std::max(stageWidth, device.screenWidth * stageHeight / device.screenHeight);
    // A screen of 1080 by 1920 gives 1137 here, a width of 640 and a stdY of -88.
    displaynHeight =
        std::clamp(device.screenHeight * stageWidth / device.screenWidth, stageHeight, kMaxDisplayHeight);
    stdY = (stageHeight - displaynHeight) / 2;
}

} // namespace app
