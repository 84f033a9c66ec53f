/*
 * Tests which dialogs and buttons the title menu shows for a given state of the save, and the
 * chain of questions that wipes it. The tests set flags on `Main` or save an ending or a still,
 * enter the menu, and compare the names of the active dialogs. A relaunch in between proves that a
 * result was written to the disk and not just held in memory.
 */
#include "Title.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Prompts = support::TitleTest;

TEST_F(Prompts, TheReviewPromptFollowsTheAnswerAndTheNewEndings) {
    using Marks = std::array<int, 6>;
    // `cleared` and `used` are indexed by ending. A visit to the menu spends at most one newly
    // cleared ending: in the second row endings 1 and 2 are new, yet only 1 is marked and one
    // dialog opens. Answer 1 spends the ending silently, answers 2 and 3 open `ReviewPop`, and
    // once `reviewed` is set nothing is even marked.
    const struct {
        int answer;
        int reviewed;
        Marks cleared, used, usedAfter;
        Names opened;
    } cases[] = {
        {0, 0, {}, {}, {}, {}},
        {0, 0, {0, 1, 1}, {}, {0, 1}, {"EndReviewPop"}},
        {1, 0, {1, 1, 1}, {1, 1}, {1, 1, 1}, {}},
        {2, 0, {1, 1, 1, 0, 1}, {1, 1, 1}, {1, 1, 1, 0, 1}, {"ReviewPop"}},
        {3, 0, {1}, {}, {1}, {"ReviewPop"}},
        {3, 0, {1}, {1}, {1}, {}},
        {3, 1, {1}, {}, {}, {}},
    };
    // Keeps the other prompts of the menu down, so that the list of dialogs holds only what the
    // row is about.
    main().gameStartFlg = main().dataReleaseFlg = main().firstEndPopFlg = 1;
    for (const auto& each : cases) {
        // The pointer difference is the row's index, which names the row when a check fails.
        SCOPED_TRACE(&each - cases);
        main().reviewAnke = each.answer;
        main().reviewFlg = each.reviewed;
        main().endClearFlg = each.cleared;
        main().endReviewPopFlg = each.used;
        enterMenu();
        EXPECT_EQ(dialogs(), each.opened);
        EXPECT_EQ(main().endReviewPopFlg, each.usedAfter);
    }
}

TEST_F(Prompts, AStillUnlocksTheCollectionButABadEndDoesNot) {
    startAt(2);
    main().saveBadEndClear(0);
    enterMenu();
    EXPECT_THAT(menu(), ElementsAre("start_btn", "select_btn", "reset_btn"));
    EXPECT_THAT(dialogs(), IsEmpty());

    main().saveStillClear(3);
    enterMenu();
    EXPECT_THAT(menu(), testing::Contains("data_btn"));
    EXPECT_THAT(dialogs(), ElementsAre("DataReleasePop"));
}

TEST_F(Prompts, ThoseOfTheFirstEndingAreSeenOnce) {
    startAt(2);
    main().saveEndClear(4);
    enterMenu();
    // The list runs back to front, so `Tuto3Pop` lies on top and has to be closed before the ones
    // below can be tapped.
    EXPECT_THAT(dialogs(), ElementsAre("DataReleasePop", "EndReviewPop", "Tuto3Pop"));
    press(*title().tuto_pop3, "close_btn");
    press(*title().endReview_pop, "btn2");
    EXPECT_THAT(dialogs(), ElementsAre("DataReleasePop", "EndReview3Pop"));
    press(*title().endReview3_pop, "review_btn");
    EXPECT_THAT(host().browser.opened(), ElementsAre(testing::HasSubstr("/review.php")));
    press(*title().dataRelease_pop, "close_btn");

    relaunch();
    EXPECT_EQ(main().reviewAnke, 3);
    // Ending 5 is new, and answer 3 alone would open `ReviewPop` for it. None opens, so the press
    // on `review_btn` was saved as well as the answer.
    main().saveEndClear(5);
    enterMenu();
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(Prompts, TheNoticeChimesAndTheTipClosesOnlyOnceFullyOpen) {
    startAt(2);
    main().saveEndClear(0);
    // Does not use `enterMenu`, whose wait of `FRAME_RATE` frames would run past the opening that
    // is timed here. The movie plays on to its end instead.
    main().moveScene(app::Main::SCENE_TITLE);
    settle();
    ASSERT_TRUE(stepUntil([&] { return title().tuto_pop3->_isActive(); }));
    const auto chimes = [&] {
        return std::ranges::count(host().audio.played(), "ItemGetSound", &platform::Playback::sound);
    };
    // Both opened in the frame that has just been played.
    autoplay::tap(*title().tuto_pop3, "close_btn");
    // Counted from the frame in which both opened: no chime after 7 steps, one after 8. The tip
    // ignores a tap after 12 steps and accepts it after 13.
    step(7);
    EXPECT_EQ(chimes(), 0) << "before the notice has opened";
    step();
    EXPECT_EQ(chimes(), 1);
    step(4);
    autoplay::tap(*title().tuto_pop3, "close_btn");
    EXPECT_EQ(main().firstEndPopFlg, 0) << "while the tip fades in";
    step();
    autoplay::tap(*title().tuto_pop3, "close_btn");
    EXPECT_EQ(main().firstEndPopFlg, 1);
}

class Reset : public support::TitleTest {
protected:
    Reset() {
        startAt(105);
        main().saveStillClear(0);
        // The saved still would otherwise open `DataReleasePop` over the menu and block
        // `reset_btn`.
        main().dataReleaseFlg = 1;
        enterMenu();
    }

    // Says yes so many times, and gives the question that is then up.
    dialogs::PopUp& agree(int times) {
        // In the order in which they are asked. `times` must be 0 to 2: with 2, both earlier
        // questions get a yes and the third is returned unanswered.
        dialogs::PopUp* questions[] = {title().reset_pop, title().resetKakunin_pop,
                                       title().resetKakunin2_pop};
        press(title(), "reset_btn");
        for (int i = 0; i < times; ++i) press(*questions[i], "yes_btn");
        return *questions[times];
    }
    void expectNothingWiped() {
        // Reads the save back from the disk, so a wipe that had been written would show.
        relaunch();
        EXPECT_THAT(history(), ElementsAre(105));
        EXPECT_EQ(main().stillClearFlg[0], 1);
    }
};

TEST_F(Reset, ANoAtAnyQuestionIsFinal) {
    for (int yeses = 0; yeses < 3; ++yeses) {
        dialogs::PopUp& question = agree(yeses);
        press(question, "no_btn");
        step();
        // The dialog is no longer active but its button can still be hit, so the tap does land. It
        // must not count as a yes.
        ASSERT_TRUE(autoplay::tap(question, "yes_btn")) << "it is still fading";
        ASSERT_THAT(dialogs(), IsEmpty());
    }
    expectNothingWiped();
}

TEST_F(Reset, NoTwoYesButtonsShareAPlace) {
    // The faces of the reset button and of the three yes buttons must not overlap, so repeated
    // taps on one spot cannot answer every question.
    std::vector<platform::Rect> places{title().clip("reset_btn").children()[0]->stageBounds()};
    for (dialogs::PopUp* question :
         {title().reset_pop, title().resetKakunin_pop, title().resetKakunin2_pop}) {
        question->_open();
        const platform::Rect face = question->clip("yes_btn").children()[0]->stageBounds();
        for (const platform::Rect& other : places) EXPECT_TRUE(face.intersected(other).empty());
        places.push_back(face);
    }
}

TEST_F(Reset, ThreeYesesGiveANewGameThatSurvivesARelaunch) {
    press(agree(2), "yes_btn");
    reachMenu();
    // With no game left, `reset_btn` is the only button, and pressing it below starts a new game
    // without any question.
    EXPECT_THAT(menu(), ElementsAre("reset_btn"));

    relaunch();
    EXPECT_THAT(main().stillClearFlg, Each(0));
    enterMenu();
    press(title(), "reset_btn");
    settle();
    relaunch();
    EXPECT_EQ(main().gameStartFlg, 1);
    EXPECT_THAT(history(), ElementsAre(0));
}

} // namespace
