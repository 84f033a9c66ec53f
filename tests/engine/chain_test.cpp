#include "Play.h"
#include "dialogs/ATTimeoutPop.h"
#include "dialogs/ItemPop.h"
#include "dialogs/LimitQPop.h"
#include "platform/display/TextField.h"
#include "screen/map/MapPop.h"

namespace {

using engine::ItemPro;
using testing::ElementsAre;
using Chain = support::PlayTest;

TEST_F(Chain, EndsWithTheCardOfItsOutcome) {
    struct Case {
        Branches branches;
        std::string card;
        int section;
    };
    const Case cases[] = {
        {{{14, 1}, {15, 0}, {17, 0}}, "ATClearPop", 20},
        {{{14, 1}, {15, 1}}, "ATFailPop", 16},
        {{{14, 1}, {15, 0}, {17, 3}}, "ATTimeoutPop", 37},
    };
    for (Case c : cases) {
        startAt(5);
        c.branches.push_back({5, 0});
        choose(c.branches);
        playTo("ATStartPop");
        playTo("LimitQPop");
        EXPECT_EQ(scene().text("at_gauge.point_text").text(), "3/3");
        playTo(c.card);
        EXPECT_EQ(main().sectionNo, c.section);
        EXPECT_EQ(!!scene().atClear_pop + !!scene().atFail_pop + !!scene().atTimeout_pop, 1);
    }
}

TEST_F(Chain, TheStoryTakesItsTapsOnceWhatClosesOverItHasReported) {
    startAt(5);
    choose({{5, 0}, {14, 1}, {15, 0}, {17, 3}});
    playTo("LimitQPop");
    dialogs::LimitQPop& question = *scene().limitQ_pop;
    stepUntil([&] { return question.isOpened(); });
    const platform::Point line = scene().child("serif_board").stageBounds().centre();
    autoplay::tap(question, "sentakushi1");
    // A second press on the answer does nothing; one on the next page turns it while the bubbles fade.
    stepUntil([&] { return pageNo() == 1; });
    EXPECT_TRUE(autoplay::tap(question, "sentakushi1"));
    EXPECT_EQ(pageNo(), 1);
    tap(line);
    EXPECT_EQ(pageNo(), 2);
    EXPECT_FALSE(question.isClosed());

    // The time-out card keeps its opening second to itself, and lets the line beneath go on as it fades.
    playTo("ATTimeoutPop");
    const dialogs::ATTimeoutPop& card = *scene().atTimeout_pop;
    const int page = pageNo();
    step(20); // the line is typed by then
    tap(line);
    EXPECT_EQ(pageNo(), page);
    stepUntil([&] { return !card._isActive(); });
    tap(line);
    EXPECT_EQ(pageNo(), page + 1);
    EXPECT_FALSE(card.isClosed());
}

TEST_F(Chain, ItsStepsKeepNothingOfAnAbandonedRoad) {
    startAt(5);
    choose({{5, 1}, {5, 0}, {14, 1}, {15, 1}});
    playTo(101);
    ASSERT_THAT(history(), ElementsAre(5, 13, 100, 101));
    scene().openMapPop();
    scene().map_pop->idouSection(5);
    playTo(15);
    EXPECT_THAT(history(), ElementsAre(5, -1, -1));
    playTo(16);
    relaunch();
    EXPECT_THAT(history(), ElementsAre(5, -1, -1, 16));
}

TEST_F(Chain, LeavingInsideItResumesAtTheSavePointBeforeIt) {
    const std::function<void()> waysOut[] = {
        [&] { enter(app::Main::SCENE_TITLE); },
        [&] { relaunch(); },
        [] {},
    };
    for (const auto& leave : waysOut) {
        // The retry leaves the sections of the bad end's road in the steps ahead.
        startAt(4);
        choose({{5, 0}, {14, 1}, {15, 0}, {17, 0}});
        playTo("HappyEndPop");
        playTo(17);
        leave();
        enter(app::Main::SCENE_GAME);
        EXPECT_THAT(history(), ElementsAre(4, 5));
        EXPECT_EQ(main().sectionNo, 5);
    }

    // A jump back to the road before the chain is a save point of its own.
    startAt(5);
    choose({{5, 1}, {5, 0}, {14, 1}});
    playTo(100);
    scene().openMapPop();
    scene().map_pop->idouSection(5);
    playTo(15);
    relaunch();
    enter(app::Main::SCENE_GAME);
    EXPECT_THAT(history(), ElementsAre(5));
    EXPECT_EQ(main().sectionNo, 5);
}

TEST_F(Chain, AnItemQuestionBranchesOnWhatIsPresented) {
    for (const int item : {ItemPro::ITEM_TICKET, ItemPro::ITEM_MEISAI, ItemPro::ITEM_SS}) {
        main().itemManager.addItem(item);
    }
    for (const auto& [branch, next] : {std::pair{0, 602}, {1, 610}}) {
        startAt(600);
        choose({{601, branch}});
        playTo(next);
        EXPECT_EQ(scene().text("at_gauge.point_text").text(), branch == 0 ? "4/5" : "5/5");
    }
}

TEST_F(Chain, WithoutItsEvidenceTheReplacedSectionDoesNothingMore) {
    startAt(600);
    playTo(615);
    EXPECT_TRUE(scene().item_pop->isClosed());
    EXPECT_EQ(pageNo(), 0);
    // The question's page, had it run on, would have lit the branch lamp.
    EXPECT_EQ(scene().clip("map_btn._in").currentFrame(), 1);
}

} // namespace
