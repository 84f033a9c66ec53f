/*
 * Steps the game scene by single frames to check when the story may move on: through waits, zooms,
 * cards, questions and scene changes. Most tests start at a chosen section, let the seated player
 * tap towards a target, then step or press by hand at the delicate moment. An unwanted advance
 * shows up in the page number, the section number or the history of steps.
 */
#include "Play.h"
#include "dialogs/DayStartPop.h"
#include "dialogs/EndingPop.h"
#include "dialogs/HappyEndPop.h"
#include "dialogs/SelectPop.h"
#include "platform/display/TextField.h"

namespace {

using engine::GameScene;
using testing::ElementsAre;
using Stepping = support::PlayTest;

// Presses all over the screen, as an impatient player does.
void drum(support::Play& play, std::initializer_list<platform::Point> places) {
    // Each place is tapped on each of twenty frames, so even a single frame in which the scene
    // wrongly takes input is hit.
    for (int frame = 0; frame < 20; ++frame) {
        for (const platform::Point place : places) play.tap(place);
        play.step();
    }
}

constexpr platform::Point kCorner{4, 300};
constexpr platform::Point kWindowEdge{30, 900};

TEST_F(Stepping, ANewGameOpensWithItsCardAndSavesEachSection) {
    enter(app::Main::SCENE_GAME);
    EXPECT_FALSE(scene().section->started());
    choose({{0, 1}, {26, 0}});
    playTo("ContinuePop");
    EXPECT_THAT(events, ElementsAre("section 0", "section 24", "section 26", "section 36"));
    EXPECT_EQ(main().tutoFlg, 1);
    const auto gauges = main().gaugePoint;

    relaunch();
    enter(app::Main::SCENE_GAME);
    // Section 1 raised no event before the relaunch, yet it follows 36 in the steps, so the
    // resumed game opens there.
    EXPECT_THAT(history(), ElementsAre(0, 24, 26, 36, 1));
    EXPECT_EQ(main().gaugePoint, gauges);
    EXPECT_EQ(main().talkDataArray1.size(), 2u);
    EXPECT_TRUE(GameScene::isActive(scene().dayStart_pop));
    EXPECT_FALSE(scene().section->started());
}

TEST_F(Stepping, AWaitCountsOnlyUnpausedFramesAndRefusesTaps) {
    startAt(4);
    // Begins on a page with no wait or fade of its own, so that only the wait started below is
    // measured.
    playUntil([&] { return scene().section->page().sleepTime == 0 && !scene().isFading(); });
    const int page = pageNo();
    // Half a second is 15 frames here: 5 before the menu, 9 after it and the one that turns the
    // page. The 100 frames under the menu do not count.
    scene().startSleep(0.5);
    step(5);
    scene().openMenuPop();
    step(100);
    scene().closeMenuPop();
    step(9);
    scene().toNext();
    EXPECT_EQ(pageNo(), page);
    step();
    EXPECT_EQ(pageNo(), page + 1);
}

TEST_F(Stepping, AZoomKeepsItsCentreAndThenAdvances) {
    startAt(2);
    const platform::Node& holder = scene().child("section_outer");
    scene().startZoomUp(100, 400, 1, 3);
    // Full scale is reached by frame 28, and the page turns on the next one.
    step(28);
    EXPECT_NEAR(holder.scaleX(), 3, 1e-9);
    // Scaling by 3 about the origin would move y from 400 to 1200, so the holder has to shift as
    // it grows.
    EXPECT_NEAR(holder.matrix().apply(platform::Point{100, 400}).y, 400, 1e-6);
    EXPECT_EQ(pageNo(), 0);
    step();
    EXPECT_EQ(pageNo(), 1);
    EXPECT_EQ(holder.matrix(), platform::Matrix{});
}

TEST_F(Stepping, NothingAdvancesPastTheCardOfAChapterEnd) {
    startAt(13);
    playTo("ContinuePop");
    drum(*this, {kCorner, kWindowEdge});
    scene().toNext();
    EXPECT_EQ(main().chapterNo, 2);
    // Section 100 opens the next chapter and is already a step here; one more advance would add a
    // third entry.
    EXPECT_THAT(history(), ElementsAre(13, 100));
}

TEST_F(Stepping, NothingAdvancesPastTheCardOfAnEndingOrABadEnd) {
    for (const auto& [sectionNo, card] : {std::pair{21, "HappyEndPop"}, {900, "EndingPop"}}) {
        startAt(sectionNo);
        playTo(card);
        // Each card is built on first use, so only the one on show exists.
        const dialogs::PopUp& shown =
            scene().happyEnd_pop ? static_cast<dialogs::PopUp&>(*scene().happyEnd_pop) : *scene().ending_pop;
        ASSERT_TRUE(stepUntil([&] { return shown.isOpened(); }));
        drum(*this, {kCorner, kWindowEdge});
        scene().toNext();
        // Gives an advance asked for by the direct call a frame in which to show itself.
        step();
        EXPECT_TRUE(shown.isOpened()) << card << " opened again";
        EXPECT_EQ(main().sectionNo, sectionNo) << card;
        EXPECT_THAT(history(), ElementsAre(sectionNo)) << card;
    }
}

TEST_F(Stepping, NoPressGetsPastAQuestionEvenWhileItCloses) {
    startAt(0);
    playTo("SelectPop");
    drum(*this, {kCorner, kWindowEdge});
    press(*scene().select_pop, "sentakushi2");
    // The answer is already given, but the section has to stay 0 through these twenty frames; the
    // move to 25 comes later.
    drum(*this, {kCorner, kWindowEdge});
    EXPECT_EQ(main().sectionNo, 0);
    EXPECT_TRUE(stepUntil([&] { return main().sectionNo == 25; }));
}

TEST_F(Stepping, AWaitThatEndsWhileTheSceneIsLeftSavesNothing) {
    startAt(2);
    scene().loadSection(36);
    scene().section->_start();
    enter(app::Main::SCENE_GAME);
    // Section 36 was loaded and started, but the scene was left before it could become a step.
    EXPECT_THAT(history(), ElementsAre(2));
}

TEST_F(Stepping, TheSavingBadgePlaysOnlyAfterAWriteThatSucceeded) {
    for (const bool diskWorks : {true, false}) {
        startAt(2);
        // Injected after startAt, so the disk fails only for what is written from here on, and the
        // story must still reach section 3.
        if (!diskWorks) disk.inject(platform::MemoryFileSystem::Fault::kStop);
        playTo(3);
        step(2);
        EXPECT_EQ(scene().child("save_mc").visible(), diskWorks);
    }
}

TEST_F(Stepping, AnUnknownSectionChangesNothing) {
    startAt(2);
    // The second call runs only if the first returns false, as it should, so both numbers are
    // tried.
    EXPECT_FALSE(scene().loadSection(40) || scene().loadSection(-1));
    EXPECT_EQ(main().sectionNo, 2);
    EXPECT_TRUE(scene().isSerifBoardOpen());
}

TEST_F(Stepping, ClosingSundaysCardDoesNotStartItsSectionAgain) {
    startAt(1201);
    playTo("DayStartPop");
    // Waits until the story already runs while the card is still up, the time when its closing
    // could start the section over.
    ASSERT_TRUE(stepUntil([&] { return pageNo() > 0 && !scene().isStoryHeld() && !scene().isFading(); }));
    ASSERT_TRUE(scene().dayStart_pop->_isActive());
    // Loading a page again would put its own text, or none, in the window.
    scene().openSerifBoard("", "目印");
    ASSERT_TRUE(stepUntil([&] { return scene().dayStart_pop->isClosed(); }));
    EXPECT_THAT(scene().text("serif_board.serif_text").text(), testing::StartsWith("目印"));
}

TEST_F(Stepping, TheFourthDayBringsHerThreadForGoodAndTheLastWeekKeepsItsOwnCalendar) {
    startAt(300);
    relaunch();
    enter(app::Main::SCENE_GAME);
    EXPECT_EQ(main().smaphoModeStat, 2);

    // The top bar's day, counted from 0, which shows no date.
    for (const auto& [sectionNo, dayNo] : {std::pair{600, 6}, {1003, 6}, {1200, 0}, {1203, 7}}) {
        startAt(sectionNo);
        // Frames count from 1 and days from 0, so day 7 of section 1203 is frame 8.
        EXPECT_EQ(scene().clip("info_bar.day_mc").currentFrame(), dayNo + 1) << sectionNo;
    }
}

TEST_F(Stepping, AStillUnlocksOnlyWhenItsPageIsPlayed) {
    for (const engine::SectionScript* script : engine::story::kSections) {
        const auto page = std::ranges::find_if(script->pages, &engine::Page::still);
        // At least three pages must come before the still, so page[-1] below exists and is not
        // where the section starts.
        if (page == script->pages.end() || page - script->pages.begin() < 3) continue;
        startAt(script->sectionNo);
        // The backlog and the maps build sections only to read them.
        ASSERT_TRUE(engine::Section::create(script->sectionNo, main()));
        playUntil([&] { return &scene().section->page() == &page[-1]; });
        EXPECT_THAT(main().stillClearFlg, testing::Each(0));
        playUntil([&] { return &scene().section->page() == &*page; });
        // Stills are numbered from 1 and their flags from 0.
        EXPECT_EQ(main().stillClearFlg[page->still - 1], 1);
        return;
    }
    FAIL() << "the story shows no still";
}

} // namespace
