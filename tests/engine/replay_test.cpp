/*
 * Replays the endings one after another in the second game scene, then leaves each through the
 * title dialog. The step, gauges, phone thread and mode set up before the loop must be back after
 * each replay.
 */
#include "Play.h"
#include "dialogs/TitleBackPop.h"

namespace {

using Replay = support::PlayTest;

TEST_F(Replay, PlaysEachEndingAndLeavesTheSavedStepAsItWas) {
    // Indexed by ending number, so ending 2 is replayed with gauges 49 and 80.
    const app::Main::Gauges presets[] = {{49, 10}, {49, 10}, {49, 80}, {49, 9}, {50, 99}, {50, 100}};
    main().gaugePoint = {7, 3};
    main().talkDataArray2 = {{2, "またね"}};
    const auto thread = main().talkDataArray2;
    startAt(2);

    for (int ending = 0; ending < engine::EndPro::END_NUM; ++ending) {
        SCOPED_TRACE(ending);
        main().playEndNo = ending;
        main().gaugePoint = presets[ending];
        enter(app::Main::SCENE_GAME2);
        EXPECT_TRUE(main().talkDataArray2.empty());
        EXPECT_EQ(main().smaphoModeStat, 2);
        choose({});
        EXPECT_EQ(playToEnding(), ending);

        press(scene(), "close_btn");
        press(*scene().titleBack_pop, "yes_btn");
        settle();
        EXPECT_THAT(history(), testing::ElementsAre(2));
        EXPECT_EQ(std::tuple(main().chapterNo, main().sectionNo, main().smaphoModeStat), std::tuple(1, 2, 1));
        EXPECT_THAT(main().gaugePoint, testing::ElementsAre(7, 3));
        EXPECT_EQ(main().talkDataArray2, thread);
    }
    // Reaching an ending in a replay does not count as clearing it.
    EXPECT_THAT(main().endClearFlg, testing::Each(0));
}

} // namespace
