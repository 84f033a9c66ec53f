#pragma once

#include <string>
#include <string_view>

#include "platform/Geometry.h"

namespace app {

// Small helpers that the whole game shares. Those that need the platform use that of the running Main.
struct MyUtil {
    // Uniform, with both ends included.
    static int xGetRandom(int nMin, int nMax);
    // Strips spaces and line breaks, but not tabs, from both ends.
    static std::string trim(std::string_view text);
    // Opens the page in the system's browser, if it can.
    static void webOpen(const std::string& url);
    static bool checkJP();
    static double _absXY(platform::Point first, platform::Point second);
};

} // namespace app
