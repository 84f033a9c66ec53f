#pragma once

#include <array>
#include <functional>
#include <string>

namespace app {
class Main;
}

// What the cards of the endings and of the bad ends have in common.
namespace dialogs {

// Such as "01. title" for ending 0.
std::string numberedLine(int endNo, const std::string& title);

struct ShareButton {
    std::string name;
    std::function<void()> action;
};

// The buttons that lead out of the app: to the sharing page, the LINE page and the review page.
std::array<ShareButton, 3> shareButtons(app::Main& main, std::function<std::string()> shareText);

} // namespace dialogs
