/*
 * Checks the timing, fades and press handling of a bare PopUp, and then the cards that come and go
 * in the course of the story. The first tests call play_loop themselves and count the calls, while
 * the cards run inside the stepped game and are counted in its frames. Several counts include a
 * wait in which the card ignores presses.
 */
#include <algorithm>
#include <numeric>

#include "dialogs/ATClearPop.h"
#include "dialogs/ATFailPop.h"
#include "dialogs/ATStartPop.h"
#include "dialogs/ATTimeoutPop.h"
#include "dialogs/ContinuePop.h"
#include "dialogs/DayStartPop.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FakeLoadPop.h"
#include "dialogs/StartPop.h"
#include "platform/display/Stage.h"

namespace {

using dialogs::PopUp;
using PopUps = support::Dialogs;
using Cards = support::Dialogs;

// There is no upper limit, so the state waited on has to end by itself.
int loopsUntilNot(PopUp& dialog, bool (*waiting)(const PopUp&)) {
    int loops = 0;
    for (; waiting(dialog); ++loops) dialog.play_loop();
    return loops;
}

// Durations become frames at 28 to the second, rounded up and at least one: 0.54 s is 15.12 and
// takes 16, 0 s takes 1. The fade divides by the unrounded number, so 2.2 s loses 1/61.6 in its
// first frame.
TEST_F(PopUps, OpenAndCloseOverWholeFramesWithTheirFades) {
    const struct {
        double seconds;
        PopUp::FadeType fade;
        int frames;
        double alphaOpening, alphaClosing; // After one frame of each.
    } cases[] = {
        {0.5, PopUp::FADE_TYPE_ALL, 14, 1 / 14.0, 13 / 14.0},
        {1.5, PopUp::FADE_TYPE_OPEN, 42, 1 / 42.0, 1},
        {2.2, PopUp::FADE_TYPE_CLOSE, 62, 1, 1 - 1 / 61.6},
        {0.54, PopUp::FADE_TYPE_CANCEL, 16, 1, 1},
        {0, PopUp::FADE_TYPE_ALL, 1, 1, 0},
    };
    for (const auto& [seconds, fade, frames, alphaOpening, alphaClosing] : cases) {
        SCOPED_TRACE(seconds);
        PopUp dialog(main(), "kit/Shade", seconds, seconds, fade);
        dialog._open();
        dialog.play_loop();
        EXPECT_NEAR(dialog.alpha(), alphaOpening, 1e-9);
        // The 1 is the loop already played for the alpha above.
        EXPECT_EQ(1 + loopsUntilNot(dialog, [](const PopUp& d) { return !d.isOpened(); }), frames);
        dialog._close();
        EXPECT_FALSE(dialog._isActive());
        dialog.play_loop();
        EXPECT_NEAR(dialog.alpha(), alphaClosing, 1e-9);
        EXPECT_EQ(1 + loopsUntilNot(dialog, [](const PopUp& d) { return !d.isClosed(); }), frames);
        EXPECT_FALSE(dialog.visible());
    }
}

TEST_F(PopUps, AClosingIsShortenedByTheFramesOfAnUnfinishedOpening) {
    PopUp dialog(main(), "kit/Shade", 0.5, 0.5);
    dialog._open();
    for (int frame = 0; frame < 5; ++frame) dialog.play_loop();
    dialog._close();
    // 5 of the 14 opening frames were played, so the closing takes 14 - 5 = 9 instead of 14.
    EXPECT_EQ(loopsUntilNot(dialog, [](const PopUp& d) { return !d.isClosed(); }), 9);
}

TEST_F(PopUps, TakeEveryPressUntilTheyAreClosedWhateverTheirArtCovers) {
    auto& dialog = restAt(8).add<PopUp>(main(), "kit/Button", 0, 0);
    const auto takesPress = [&] { return dialog.contains(dialog.stage().hitTest({600, 900})); };
    EXPECT_FALSE(takesPress());
    dialog._open();
    EXPECT_TRUE(takesPress());
    dialog._close();
    EXPECT_TRUE(takesPress());
    // With a duration of zero this one loop completes the closing.
    dialog.play_loop();
    EXPECT_FALSE(takesPress());
}

TEST_F(Cards, AnAtResultNeedsATapAndThenItsButtonAndShowsTheAdBetween) {
    auto& scene = restAt(8);
    // The list is evaluated from left to right, so atClear_pop is read after built has run on it.
    // That card comes twice to show that it can be opened again.
    PopUp* cards[] = {&scene.built(scene.atClear_pop), &scene.built(scene.atFail_pop), scene.atClear_pop};
    for (PopUp* card : cards) {
        card->_open();
        // This tap falls in the opening and is lost: the button is still out of reach afterwards.
        tap(kCentre);
        EXPECT_EQ(framesToOpen(*card), 20);
        EXPECT_FALSE(touch(*card, "close_btn"));

        tap(kCentre);
        EXPECT_EQ(framesUntil([&] { return main().ad_450_375.started(); }), card == scene.atFail_pop ? 3 : 4);
        EXPECT_EQ(main().ad_450_375.area(), card->child("ad_dummy").stageBounds());
        // The button can be reached by now but is not obeyed until 8 more frames have passed.
        EXPECT_TRUE(touch(*card, "close_btn"));
        EXPECT_TRUE(card->isOpened()) << "the result is still coming in";

        step(8);
        touch(*card, "close_btn");
        EXPECT_FALSE(main().ad_450_375.started());
        EXPECT_EQ(framesToClose(*card), 14);
    }
}

TEST_F(Cards, TheTimeOutAndDayCardsLeaveByThemselves) {
    auto& scene = restAt(8);
    scene.built(scene.atTimeout_pop)._open();
    // Nothing touches the card: the 111 frames run from its opening to the end of its closing.
    EXPECT_EQ(framesToClose(*scene.atTimeout_pop), 111);

    scene.openDayStartPop(3);
    EXPECT_EQ(scene.dayStart_pop->clip("_in").currentFrame(), 3);
    EXPECT_EQ(framesToClose(*scene.dayStart_pop), 101);
}

TEST_F(Cards, ThePrologueCardTakesABarePressOnceItsTextIsIn) {
    auto& scene = restAt(8);
    scene.openStartPop();
    step(57);
    // One frame too early: the press at 57 is ignored and the one at 58 closes the card, without a
    // release.
    host().press(kCentre);
    EXPECT_TRUE(scene.start_pop->isOpened());
    step();
    host().press(kCentre);
    EXPECT_EQ(framesToClose(*scene.start_pop), 56);
}

TEST_F(Cards, TheChapterEndOffersItsButtonAfterTheLogo) {
    auto& scene = restAt(8);
    scene.openContinuePop();
    EXPECT_EQ(framesUntil([&] { return touch(*scene.continue_pop, "close_btn"); }), 84 + 188);
    EXPECT_TRUE(main().sceneChanger.loadingMC());
}

TEST_F(Cards, ThePretendLoadCannotBeClosedBeforeItIsComplete) {
    auto& scene = restAt(8);
    scene.openFakeLoadPop();
    auto& card = *scene.fakeLoad_pop;
    const auto& lacing = card.clip("load_anime");
    const int complete = lacing.frameOf("FRAME_COMPLETE");
    std::vector<int> laced;
    const int frames = framesUntil([&] {
        if (card.isOpened() && lacing.currentFrame() < complete) laced.push_back(lacing.currentFrame());
        // The tap comes before the look at the state, so the count ends at the tap that closes the
        // card.
        return touch(card, "close_btn") && !card._isActive();
    });
    EXPECT_GT(frames, 14 + 30);
    EXPECT_EQ(lacing.currentFrame(), complete);
    EXPECT_EQ(card.child("close_btn").alpha(), 1);

    // The lace follows the load evenly, all the way to its end.
    ASSERT_FALSE(laced.empty());
    EXPECT_TRUE(std::ranges::is_sorted(laced));
    std::vector<int> steps(laced.size());
    std::adjacent_difference(laced.begin(), laced.end(), steps.begin());
    // adjacent_difference copies the first value as it is, so steps[0] is a frame number and not a
    // step.
    EXPECT_LE(*std::max_element(steps.begin() + 1, steps.end()), 8);
    EXPECT_GE(laced.back(), complete - 10);
}

} // namespace
