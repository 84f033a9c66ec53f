/*
 * Opens the log and then the settings from the menu, checking that the top bar stays hidden while
 * either page is open and returns once it closes.
 */
#include "Play.h"
#include "dialogs/LogPop.h"
#include "dialogs/MenuPop.h"
#include "dialogs/SettingPop.h"
#include "platform/display/TextField.h"

namespace {

using Menu = support::PlayTest;

TEST_F(Menu, TheTopBarStaysAwayUntilTheLastOfItsPagesCloses) {
    startAt(2);
    const auto barShown = [&] {
        step(app::Main::FRAME_RATE);
        return scene().child("info_bar").visible();
    };
    const std::pair<const char*, dialogs::PopUp*> pages[] = {{"log_btn", scene().log_pop},
                                                             {"setting_btn", scene().setting_pop}};
    for (const auto& [button, page] : pages) {
        press(scene(), "info_bar.menu_btn");
        press(*scene().menu_pop, button);
        EXPECT_FALSE(barShown());
        EXPECT_TRUE(page->isOpened() && scene().menu_pop->isClosed());
        press(*page, "close_btn");
        EXPECT_TRUE(barShown());
    }
    // The taps on the bar and the pages must not have turned the story page beneath.
    EXPECT_EQ(pageNo(), 0);
}

} // namespace
