/*
 * Drives the dialogs in which the player chooses, receives an item or watches the gauges, over a
 * story scene at rest. The tests open a dialog, step the game, touch children by path and compare
 * frame counts with fixed numbers. The effect of an answer is then read from the game, as a
 * branch, points, a page or a sound. framesUntil tests its condition before it steps, so
 * consecutive counts can be added up.
 */
#include "dialogs/Dialogs.h"
#include "dialogs/GaugeEffPop.h"
#include "dialogs/GaugePop.h"
#include "dialogs/ItemGetPop.h"
#include "dialogs/ItemPop.h"
#include "dialogs/LimitQPop.h"
#include "dialogs/SelectPop.h"
#include "dialogs/TPPop.h"
#include "engine/ItemPro.h"

namespace {

using engine::ItemPro;

class Choices : public support::Dialogs {
protected:
    int branchOf(int sectionNo) {
        return main().flagManager.getObjStat(engine::FlagManager::sectionKey(sectionNo));
    }
};

// For one line, 250 is the widest bubble and 120 the width for a short text. The long text is
// shrunk to at most a tenth below the limit, and comes first so that the short one shows the full
// size restored.
TEST_F(Choices, ABubbleFitsItsTextAndShrinksOnlyWhatIsTooWide) {
    platform::Clip clip(main().stage(), "dialogs/Sentakushi");
    dialogs::Sentakushi bubble(clip);
    const platform::TextField& text = clip.text("sentakushi_text");
    const double fullSize = text.style().size;

    bubble.setText("これはとても長くて入りきらない答え");
    EXPECT_EQ(bubble.size(), 250);
    EXPECT_THAT(text.textWidth(), testing::AllOf(testing::Lt(250), testing::Gt(225)));

    bubble.setText("うん");
    EXPECT_EQ(bubble.size(), 120);
    EXPECT_EQ(text.style().size, fullSize);

    bubble.setText("そうかもね\rたぶん");
    // Two lines follow another rule: the bubble is half as wide again as the field, and the text
    // is lifted by one line.
    EXPECT_EQ(bubble.size(), static_cast<int>(text.width() * 1.5));
    EXPECT_EQ(text.y(), -text.linePitch());
}

TEST_F(Choices, AQuestionTakesOneAnswerAndReportsItWhenItHasClosed) {
    auto& scene = restAt(8);
    auto& question = *scene.select_pop;
    scene.openSelectPop(2);
    step(25);
    EXPECT_TRUE(touch(question, "sentakushi0")) << "shown, but not yet taken";
    // The touch at frame 25 was ignored, and 6 more frames complete the opening at 31.
    EXPECT_EQ(25 + framesToOpen(question), 31);

    touch(question, "sentakushi1");
    const platform::Point chosen = question.child("sentakushi1").position();
    const platform::Point passedOver = question.child("sentakushi2").position();
    // The first answer stands: after this touch bubble 1 must still stay in place while bubble 2
    // moves off.
    touch(question, "sentakushi2");
    step(44);
    EXPECT_EQ(question.child("sentakushi1").position(), chosen);
    EXPECT_NE(question.child("sentakushi2").position(), passedOver);
    // The points arrive only with the closing, at frame 44 + 1, so they are still 0 one frame
    // earlier.
    EXPECT_EQ(main().gaugeAddPoint[0], 0);

    EXPECT_EQ(framesToClose(question), 1);
    EXPECT_EQ(branchOf(8), 1);
    EXPECT_THAT(main().gaugeAddPoint,
                testing::ElementsAre(main().questionTable.getKanoPArray(1, 2)->at(1), 0));
}

TEST_F(Choices, ATimedQuestionCountsDownAndTakesTheTimeOutBranch) {
    auto& scene = restAt(14);
    auto& question = *scene.limitQ_pop;
    scene.openLimitQPop(0);
    EXPECT_EQ(framesToOpen(question), 21);
    EXPECT_EQ(framesUntil([&] { return question.child("count_mc").shown(); }), 28);
    EXPECT_EQ(question.text("count_mc.count_text").text(), "5");
    // The second count starts where the first stopped, so the sum is the time from the opening to
    // the time-out.
    EXPECT_EQ(28 + framesUntil([&] { return !question.isOpened(); }), 174);
    EXPECT_EQ(timesPlayed("ATCountSound"), 5);
    touch(question, "sentakushi1");
    EXPECT_EQ(branchOf(14), 3);

    // One without answers, opened over the closing of the last, shows no old bubble and counts in full.
    scene.openLimitQPop(99);
    EXPECT_EQ(framesToOpen(question), 1);
    EXPECT_FALSE(question.child("sentakushi0").shown());
    EXPECT_EQ(framesUntil([&] { return !question.isOpened(); }), 174);
}

TEST_F(Choices, ATimedAnswerCountsAtOnceAsAHitOrAMiss) {
    // Starting the section again refills the gauge, so the hit shows 2/3 and the miss after it
    // 3/3.
    for (const int answer : {1, 0}) {
        auto& scene = restAt(14);
        scene.openLimitQPop(0);
        framesToOpen(*scene.limitQ_pop);
        touch(*scene.limitQ_pop, "sentakushi" + std::to_string(answer));
        EXPECT_EQ(branchOf(14), answer);
        EXPECT_EQ(timesPlayed(answer == 1 ? "LimQBestSound" : "LimQBadSound"), 1);
        EXPECT_EQ(scene.text("at_gauge.point_text").text(), answer == 1 ? "2/3" : "3/3");
    }
}

TEST_F(Choices, ATurningPointRecordsTheSideAtOnceAndMovesOnAfterItsAnimation) {
    auto& scene = restAt(8);
    const std::string_view roads[] = {"ひだり", "みぎ"};
    for (const int side : {1, 0}) {
        const std::string area = "tap" + std::to_string(side);
        const int page = scene.section->nowPageNo;
        scene.openTpPop("", roads);
        // The condition itself taps, so the first tap that reaches the area is also the choice.
        EXPECT_EQ(framesUntil([&] { return touch(*scene.tp_pop, area); }), 98);
        EXPECT_EQ(branchOf(8), side);
        // These 83 frames and one more make the 84 of the animation, and the page turns with the
        // last.
        step(83);
        EXPECT_EQ(scene.section->nowPageNo, page);
        EXPECT_EQ(framesToClose(*scene.tp_pop), 1);
        EXPECT_EQ(scene.section->nowPageNo, page + 1);
    }
    EXPECT_EQ(timesPlayed("TP2Sound"), 2);
}

TEST_F(Choices, TheItemListMovesOneItemAtATimeAndRefusesToPresentWhileBrowsing) {
    auto& scene = restAt(8);
    auto& list = *scene.item_pop;
    // The icon of item n is on frame n + 1.
    const auto centre = [&] { return list.clip("select_btn._icon").currentFrame() - 1; };
    const auto reopen = [&] {
        touch(list, "haikei_mc");
        framesToClose(list);
        scene.openItemPop();
        EXPECT_EQ(framesToOpen(list), 16);
    };
    reopen();
    EXPECT_EQ(list.text("select_btn.setsumei_text").text(), "まだなにもありません");

    for (const int item : {7, 2, 5}) main().itemManager.addItem(item);
    reopen();
    EXPECT_FALSE(touch(list, "prev_btn"));
    touch(list, "next_btn");
    // Pressed while the list is still moving, so it is ignored: the list goes from 7 to 2 and not
    // on to 5.
    touch(list, "next_btn");
    EXPECT_EQ(framesUntil([&] { return centre() == 2; }), 4);
    touch(list, "next_btn");
    step(4);
    EXPECT_EQ(list.text("select_btn.name_text").text(), ItemPro::getItemName(5));
    EXPECT_FALSE(touch(list, "next_btn"));

    touch(list, "select_btn");
    step(20);
    EXPECT_TRUE(list.isOpened());
    EXPECT_EQ(timesPlayed("CancelSound"), 1);

    main().itemManager.delItem(5);
    reopen();
    EXPECT_EQ(centre(), 2);
}

TEST_F(Choices, AnItemQuestionIsLeftOnlyByPresentingAnItem) {
    main().itemManager.addItem(ItemPro::ITEM_PHOTO);
    main().itemManager.addItem(ItemPro::ITEM_SS);
    for (const bool right : {false, true}) {
        auto& scene = restAt(601);
        auto& list = *scene.item_pop;
        scene.openItemPop(0);
        framesToOpen(list);
        // In plain browsing this touch closes the list, as in reopen above; during a question it
        // must not.
        touch(list, "haikei_mc");
        if (right) touch(list, "next_btn");
        step(4);
        EXPECT_TRUE(list.isOpened());
        touch(list, "select_btn");
        // A hit takes branch 0 here and a miss branch 1, the reverse of the timed question.
        EXPECT_EQ(branchOf(601), right ? 0 : 1);
        EXPECT_EQ(scene.text("at_gauge.point_text").text(), right ? "4/5" : "5/5");
        EXPECT_EQ(framesToClose(list), 16);
    }
}

TEST_F(Choices, TheItemCardTakesOnePressAfterItsAnimation) {
    main().itemTutoFlg = 1;
    auto& scene = restAt(8);
    const int page = scene.section->nowPageNo;
    scene.openItemGetPop(ItemPro::ITEM_SOCKS);
    const auto pressCloses = [&] {
        host().press(kCentre);
        return !scene.itemGet_pop->_isActive();
    };
    // Presses at frames 0 to 5 are ignored and the one at frame 6 closes the card.
    EXPECT_EQ(framesUntil(pressCloses), 6);
    EXPECT_EQ(scene.section->nowPageNo, page + 1);
}

// The sum of value and pending points stops at 100, so 95 + 10 counts 5 steps, not 10. Mode 1
// leaves the second gauge at 1% despite its 9 points, while mode 2 counts 7 and 9 steps, 16 in
// all.
TEST_F(Choices, TheGaugeDialogCountsEachWomanInAndThenOffersItsButton) {
    const struct {
        int mode;
        std::array<int, 2> values, pending;
        const char *kano, *gal;
        int counted;
    } cases[] = {
        {1, {50, 1}, {0, 0}, "50%", "1%", 0},
        {1, {95, 1}, {10, 9}, "100%", "1%", 5},
        {2, {50, 1}, {-7, 9}, "43%", "10%", 16},
    };
    auto& dialog = *restAt(8).gauge_pop;
    for (const auto& [mode, values, pending, kano, gal, counted] : cases) {
        SCOPED_TRACE(kano);
        dialog._set(mode, values, pending);
        dialog._open();
        // The opening, the count and the pause, with a few frames between them.
        EXPECT_NEAR(framesUntil([&] { return dialog.child("close_btn").shown(); }), 62 + counted + 56 + 4, 2);
        EXPECT_EQ(dialog.text("_in.kano_side.kano_board.per_text").text(), kano);
        EXPECT_EQ(dialog.text("_in.gal_board.per_text").text(), gal);
        EXPECT_EQ(dialog.child("_in.gal_board").shown(), mode == 2);
    }
    // These labels are left from the last case and carry the sign of the points.
    EXPECT_EQ(dialog.text("_in.kano_side.point1._in.point_text").text(), "-7");
    EXPECT_EQ(dialog.text("_in.point2._in.point_text").text(), "+9");
}

TEST_F(Choices, TheSecondGaugeIsIntroducedBeforeItsFirstCount) {
    auto& scene = restAt(220);
    scene.clearYokokuCharaP(app::Main::CHARA_NO_GAL);
    EXPECT_EQ(framesUntil([&] { return scene.gauge_pop->_isActive(); }), 209);
    EXPECT_EQ(timesPlayed("GaugeEff1Sound"), 4);
    EXPECT_EQ(timesPlayed("GaugeEff2Sound"), 1);
    EXPECT_TRUE(scene.gauge_pop->child("_in.gal_board").visible());
}

} // namespace
