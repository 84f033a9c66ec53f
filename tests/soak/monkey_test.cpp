/*
 * Lets a monkey loose on a running game, then has a planned player carry on from wherever that
 * led. The player must not get stuck, and the chapter, gauges and talk lines must equal what
 * stateOfHistory adds up from the scripts. Both work on one game for all turns, so damage done in
 * one turn is carried into the next. A separate test shows that the monkey does reach the rarer
 * places.
 */
#include "player/Monkey.h"

#include <set>

#include "engine/Play.h"

namespace {

using app::Main;

struct Screen {
    int width;
    int height;
};

// What the pages of the history's past sections add up to, with the answers that the flags remember.
app::PlayState stateOfHistory(Main& main) {
    app::PlayState state;
    // Entries from sequenceNo on are left out, and negative entries hold no section.
    for (const int sectionNo : std::span(main.sequenceArray).first(main.sequenceNo)) {
        if (sectionNo < 0) continue;
        const engine::SectionScript& section = *engine::findSectionScript(sectionNo);
        const int answer = main.flagManager.getObjStat(engine::FlagManager::sectionKey(sectionNo));
        for (const engine::Page& page : section.pages) {
            if (page.selectType == engine::Page::SELECT_TYPE_QUESTION) {
                auto& table = main.questionTable;
                // Assigned, not added: points still pending from an earlier question are replaced.
                state.gaugeAddPoint = {table.getKanoPArray(state.chapterNo, page.questionNo)->at(answer),
                                       table.getGalPArray(state.chapterNo, page.questionNo)->at(answer)};
            }
            // Pending points reach the gauges at a page with a positive clearCharaPNo, perhaps
            // sections after the answer. The exchange leaves 0 behind, so that a later such page
            // does not count them again.
            for (int woman = 1; woman <= Main::CHARA_NUM && page.clearCharaPNo > 0; ++woman) {
                state.addCharaP(woman, std::exchange(state.gaugeAddPoint[woman - 1], 0));
            }
            if (!page.zavoSerif.empty()) state.talkDataArray1.emplace_back(0, "");
        }
        // Raised after the pages, because the question tables are looked up by the chapter that
        // this section belongs to.
        state.chapterNo += section.chapEndFlg;
    }
    return state;
}

// The monkey and a sensible player take turns on one game.
class Monkeying : public testing::TestWithParam<Screen> {
protected:
    void monkeyAbout(int frames) {
        constexpr int kFramesPerPicture = 200;
        constexpr double kPictureScale = 0.2;
        for (; frames > 0; --frames) {
            game.step();
            monkey.play();
            if (frames % kFramesPerPicture == 0) game.host().screenshot(kPictureScale);
        }
        monkey.letGo();
    }

    // From wherever the game was left, the player must be able to go on for some sections, or to an ending.
    void playOn(int sections) {
        autoplay::Player player(game.main(), autoplay::Plan(random()));
        // The loop runs until the count is below zero, so playOn(3) stops at the fourth event,
        // unless an ending comes first.
        player.onEvent = [&sections](const std::string&) { --sections; };
        while (sections >= 0 && !player.ending()) {
            ASSERT_FALSE(player.stuck()) << "in section " << game.main().sectionNo << " at " << player.view();
            game.step();
            player.play();
        }
        if (game.main().gameScene && !player.ending()) expectStateToFitHistory();
    }

    // At the start of a section: no answer was skipped, and nothing was lost or counted twice.
    void expectStateToFitHistory() {
        Main& main = game.main();
        const app::PlayState due = stateOfHistory(main);
        EXPECT_EQ(main.chapterNo, due.chapterNo);
        EXPECT_EQ(main.gaugePoint, due.gaugePoint);
        EXPECT_EQ(main.gaugeAddPoint, due.gaugeAddPoint);
        EXPECT_EQ(main.talkDataArray1.size() + main.talkDataArray2.size(), due.talkDataArray1.size());
    }

    // The order of these members matters: the monkey is built from the game's host and takes its
    // seed from random. The height gives each screen its own sequence.
    std::mt19937 random{static_cast<std::uint32_t>(GetParam().height + GTEST_FLAG_GET(random_seed))};
    support::Game game{{.screenWidth = GetParam().width, .screenHeight = GetParam().height}};
    autoplay::Monkey monkey{game.host(), static_cast<std::uint32_t>(random())};
};

TEST_P(Monkeying, LeavesNoDeadEndAndNoWrongState) {
    for (int turn = 0; turn < 40; ++turn) {
        monkeyAbout(static_cast<int>(random() % 1000));
        playOn(1 + static_cast<int>(random() % 8));
        // A fatal assertion leaves just the helper it stands in, so the turns must be stopped
        // here.
        ASSERT_FALSE(HasFailure()) << "turn " << turn << ", section " << game.main().sectionNo;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Monkeying,
                         testing::Values(Screen{640, 960}, Screen{1125, 2436}, Screen{768, 1024}),
                         [](const auto& test) {
                             return std::to_string(test.param.width) + "x" +
                                    std::to_string(test.param.height);
                         });

// Without this, a monkey that never left the story would pass the test above.
TEST(Monkey, FindsTheCollectionAMapJumpAndTheReset) {
    constexpr int kMostFrames = 500'000;
    support::Game game;
    Main& main = game.main();
    autoplay::Monkey monkey(game.host(), 1);
    const autoplay::Player watcher(main, autoplay::Plan());
    std::set<std::string> unseen{"DataPop", "replay", "jump", "reset"};
    for (int frame = 0; frame < kMostFrames && !unseen.empty(); ++frame) {
        // Set again before each step, so that a zero found at the end of the frame shows a reset
        // within that frame.
        for (int ending = 0; ending < engine::EndPro::END_NUM; ++ending) main.endClearFlg[ending] = 1;
        game.step();
        const std::string view = watcher.view();
        // Read before the monkey plays, so that a jump counts only if this very move started it
        // from the confirmation.
        const bool wasLeaving = main.sceneChanger.isLeaving();
        monkey.play();
        unseen.erase(view);
        if (main.sceneChanger.nowSceneNo() == Main::SCENE_GAME2) unseen.erase("replay");
        if (view == "LoadKakuninPop" && !wasLeaving && main.sceneChanger.isLeaving()) unseen.erase("jump");
        if (main.endClearFlg[0] == 0) unseen.erase("reset");
    }
    EXPECT_THAT(unseen, testing::IsEmpty());
}

} // namespace
