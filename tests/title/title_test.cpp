/*
 * Tests the way from the launch to the title menu and on from there: the disclaimer, the movie,
 * starting and continuing a game, the menu's dialogs, the launch ad and the links. Timing is
 * checked by single frames or by `FRAME_RATE` frames, and taps are sent at moments when they must
 * be ignored as well as when they must work.
 */
#include "Title.h"

#include "screen/map/MapPop.h"

namespace {

using app::Main;
using testing::ElementsAre;
using testing::IsEmpty;
using Movie = title::TitleScene::Movie;
using Title = support::TitleTest;

TEST_F(Title, FollowsADisclaimerThatTakesNoTaps) {
    settle();
    ASSERT_EQ(main().sceneChanger.nowSceneNo(), Main::SCENE_FICTION);
    for (int frame = 0; frame < 2 * Main::FRAME_RATE; ++frame) {
        tap({320, 480});
        step();
    }
    EXPECT_FALSE(main().sceneChanger.isLeaving());
    // The disclaimer leaves by itself during the third second: not within the first 2 *
    // `FRAME_RATE` frames, and at most `FRAME_RATE` frames later.
    ASSERT_TRUE(stepUntil([&] { return main().sceneChanger.isLeaving(); }, Main::FRAME_RATE));
    settle();
    EXPECT_EQ(title().moviePlayFlg, Movie::kSkippable);
    EXPECT_THAT(host().audio.sounding(), ElementsAre("Main30Sound"));
}

TEST_F(Title, TheMovieBringsInAMenuThatWaitsForItsEnd) {
    startAt(2);
    enter(Main::SCENE_TITLE);
    const platform::Clip& movie = title().clip("demo_mc");
    // Stops on exactly that frame. The result of `stepUntil` is dropped, so a frame that is never
    // reached shows up only in the checks that follow.
    const auto runTo = [&](int frame) { stepUntil([&] { return movie.currentFrame() == frame; }); };

    autoplay::tap(title(), "p_btn");
    EXPECT_THAT(host().browser.opened(), ElementsAre(testing::EndsWith("/app_p/privacy.html")));
    runTo(320);
    tap({320, 300});
    EXPECT_EQ(movie.currentFrame(), 320) << "too late to skip";
    runTo(328);
    EXPECT_THAT(menu(), IsEmpty());
    runTo(336);
    EXPECT_THAT(menu(), ElementsAre("start_btn", "select_btn"));
    runTo(360);
    // The tap reaches the button, as the result proves, but is ignored at frame 360. One frame
    // later the same tap starts the scene change.
    ASSERT_TRUE(autoplay::tap(title(), "start_btn"));
    EXPECT_FALSE(main().sceneChanger.isLeaving());
    step();
    autoplay::tap(title(), "start_btn");
    EXPECT_TRUE(main().sceneChanger.isLeaving());
}

TEST_F(Title, StartsAFirstGameAtOnceAndContinuesItAfterARelaunch) {
    enterMenu();
    EXPECT_THAT(menu(), ElementsAre("reset_btn"));
    press(title(), "reset_btn");
    playTo(1);
    // Kept from before the relaunch, to show that continuing neither loses a section nor records
    // one twice.
    const std::vector<int> played = history();

    relaunch();
    choose({});
    playUntil([&] { return main().gameScene && !main().sceneChanger.loadingMC(); });
    EXPECT_EQ(main().sectionNo, 1);
    EXPECT_EQ(history(), played);
}

TEST_F(Title, OpensAndClosesTheMapAndTheSettings) {
    startAt(2);
    enterMenu();
    press(title(), "select_btn");
    EXPECT_THAT(dialogs(), ElementsAre("MapPop"));
    press(*title().map_pop, "close_btn");
    press(title(), "setting_btn");
    EXPECT_THAT(dialogs(), ElementsAre("SettingPop"));
    press(*title().setting_pop, "close_btn");
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(Title, LeadsPastTheLaunchAdAndBackFromItsLinks) {
    settle();
    relaunch();
    // The answer has to be in place before the first step of the new launch, so that the ad's
    // request finds it.
    host().http.answer("300x250_disp", "<title>ad</title>");
    step(10 * Main::FRAME_RATE);
    // Without an ad the disclaimer would be over by now, as it lasts less than three seconds. The
    // ad holds it back.
    EXPECT_EQ(main().sceneChanger.nowSceneNo(), Main::SCENE_FICTION);
    playTo("TitleScene");
    reachMenu();
    EXPECT_THAT(host().http.requested(), testing::Contains(testing::HasSubstr("get_movie_url")));

    for (const char* link : {"jisha_btn", "lineBtn"}) {
        const auto menuIsFree = [&] {
            // Asks the hit test and not the visibility: the button stays shown while something
            // opened by the link covers it.
            return autoplay::reachablePoint(title().child("reset_btn")).has_value();
        };
        press(title(), link);
        step(Main::FRAME_RATE);
        EXPECT_FALSE(menuIsFree()) << link;
        playUntil(menuIsFree);
    }
}

} // namespace
