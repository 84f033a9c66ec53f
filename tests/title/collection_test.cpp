/*
 * Tests the collection dialog of the title through real taps: its pages of stills, the viewer for
 * one still, and the replay of endings. Each test starts from a saved game in section 105, unlocks
 * stills or endings through the save methods of `Main`, and then enters the menu, which must come
 * after the unlocking.
 */
#include "Title.h"
#include "platform/display/TextField.h"
#include "title/collection/DataPop.h"
#include "title/collection/StillPop.h"

namespace {

using testing::ElementsAre;

class Collection : public support::TitleTest {
protected:
    Collection() {
        startAt(105);
        // Sets the flags that keep the menu's prompts down, since a dialog over the menu would
        // take the tap on `data_btn`.
        main().dataReleaseFlg = main().firstEndPopFlg = main().reviewAnke = main().reviewFlg = 1;
    }

    platform::Clip& open() {
        enterMenu();
        press(title(), "data_btn");
        return *title().data_pop;
    }

    // The number on each slot that shows, or a dash for a lock.
    static std::string slots(const platform::Clip& board) {
        std::string read;
        // Ends at the first number that has no slot. Hidden slots are passed over, so a short last
        // page gives a short string.
        for (int no = 0; const platform::Node* slot = board.find("icon" + std::to_string(no)); ++no) {
            if (!slot->shown()) continue;
            const bool locked = board.child(slot->name() + ".lock_mark").shown();
            read += (locked ? "-" : "") + board.text(slot->name() + ".no_text").text();
        }
        return read;
    }
};

TEST_F(Collection, PagesThroughTheStillsAndShowsThoseUnlocked) {
    for (const int still : {1, 9, 16}) main().saveStillClear(still);
    const platform::Clip& board = open().clip("data_board1");
    // Slots are labelled from one while stills count from zero: stills 1 and 9 read "02" and "10".
    // Still 16 does not fit on this page of 16 and comes first on the next, as "17".
    EXPECT_EQ(slots(board), "-02-------10------");
    EXPECT_FALSE(board.child("prev_btn").shown());

    press(board, "next_btn");
    EXPECT_EQ(slots(board), "17--");
    EXPECT_EQ(board.clip("icon0._in").currentFrame(), 18);
    EXPECT_FALSE(board.child("next_btn").shown());
    // A locked slot opens nothing, so the collection stays the only dialog.
    press(board, "icon1");
    EXPECT_THAT(dialogs(), ElementsAre("DataPop"));
    press(board, "icon0");
    EXPECT_THAT(dialogs(), ElementsAre("DataPop", "StillPop"));
    EXPECT_EQ(title().still_pop->currentFrame(), 17);

    press(*title().still_pop, "close_btn");
    press(*title().data_pop, "close_btn");
    settle();
    EXPECT_EQ(title().moviePlayFlg, title::TitleScene::Movie::kSkippable);
}

TEST_F(Collection, ATapOnAStillClearsItsButtonsForAFixedTime) {
    main().saveStillClear(0);
    press(open(), "data_board1.icon0");
    const platform::Clip& viewer = *title().still_pop;
    press(viewer, "tap_field");
    step(20);
    // `autoplay::tap` plays no frame, so the steps here add up exactly: hidden after 20 + 22 = 42,
    // back on the 43rd, with a second tap in between.
    autoplay::tap(viewer, "tap_field");
    step(22);
    EXPECT_FALSE(viewer.child("close_btn").shown());
    step();
    EXPECT_TRUE(viewer.child("close_btn").shown());

    press(viewer, "tw_btn");
    press(viewer, "line_btn");
    EXPECT_THAT(host().browser.opened(),
                ElementsAre(testing::AllOf(testing::HasSubstr("/tw_common.php"),
                                           testing::EndsWith("mv-kavro%0A")), // A still shares no movie.
                            testing::HasSubstr("/line.php")));
}

TEST_F(Collection, ReplaysEachEndingOnceClearedAndLeavesTheSavedGame) {
    for (int ending = 0; ending < engine::EndPro::END_NUM; ++ending) {
        SCOPED_TRACE(ending);
        main().saveEndClear(ending);
        const platform::Clip& collection = open();
        press(collection, "tab2");
        EXPECT_EQ(collection.child("data_board2.side2_mc").shown(), ending >= 4);
        // Ending 5 is still locked until the loop reaches it, so pressing its icon must not start
        // a scene change.
        if (ending < 5) press(collection, "data_board2.icon5");
        ASSERT_FALSE(main().sceneChanger.isLeaving());
        press(collection, "data_board2.icon" + std::to_string(ending));
        choose({});
        EXPECT_EQ(playToEnding(), ending);
    }
    enterMenu();
    press(title(), "start_btn");
    settle();
    // The replays have left no trace in the saved game: its history and gauges are as they were at
    // the start.
    EXPECT_THAT(history(), ElementsAre(105));
    EXPECT_THAT(main().gaugePoint, ElementsAre(50, 1));
}

} // namespace
