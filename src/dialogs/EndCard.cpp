/*
 * Supplies the numbered title line and the wired share buttons that the ending cards attach to
 * their own clips.
 */
#include "dialogs/EndCard.h"

#include "app/Main.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

// Endings count from 0 but show from 1, padded to two digits: 8 gives "09. ", 9 gives "10. ".
std::string numberedLine(int endNo, const std::string& title) {
    const int number = endNo + 1;
    return (number < 10 ? "0" : "") + std::to_string(number) + ". " + title;
}

std::array<ShareButton, 3> shareButtons(app::Main& main, std::function<std::string()> shareText) {
    const auto clicking = [&main](std::function<void()> action) {
        return [&main, action = std::move(action)] {
            main.seMaster.playSound(SeRegister::SE_CLICK);
            action();
        };
    };
    // shareText runs at the tap, not here, so buttons made before the card is filled still share
    // its current title.
    return {{
        {"tw_btn", clicking([&main, shareText = std::move(shareText)] { main.openTw(shareText()); })},
        {"line_btn", clicking([&main] { main._line(""); })},
        {"review_btn", clicking([&main] { main._review(); })},
    }};
}

} // namespace dialogs
