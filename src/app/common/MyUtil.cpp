/*
 * Offers stateless helpers; the random number, the browser and the language check go through
 * Main::getInstance(), so they need a running Main.
 */
#include "app/common/MyUtil.h"

#include <cmath>

#include "app/Main.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/net/Browser.h"

namespace app {

int MyUtil::xGetRandom(int nMin, int nMax) {
    // For 1 to 3, a random value of 0.5 gives 1 + int(1.5) = 2. The upper end holds as long as
    // random() stays below 1.
    return nMin + static_cast<int>(Main::getInstance()->platform.random() * (nMax - nMin + 1));
}

std::string MyUtil::trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \n\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Empty or all blank text ends here, before npos could reach substr.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

void MyUtil::webOpen(const std::string& url) {
    Main::getInstance()->platform.browser.open(url);
}

bool MyUtil::checkJP() {
    return Main::getInstance()->platform.device.facts.language == "ja";
}

double MyUtil::_absXY(platform::Point first, platform::Point second) {
    return std::hypot(first.x - second.x, first.y - second.y);
}

} // namespace app
