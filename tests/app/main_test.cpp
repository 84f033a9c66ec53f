/*
 * Drives the app on a headless host with scenes that log what they are asked, so that the order
 * and the frame of each step of a scene change can be checked. The fixture holds the log, the
 * number of preparation calls and the factory that passes both to a new scene. The tests step
 * frames, move the clock, tap or emit platform events, and then compare the log, the sounding
 * music or the children of Main.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/BlackFade.h"
#include "app/LoadingMC.h"
#include "app/SaveAlert.h"
#include "app/Scene.h"
#include "app/common/MyUtil.h"
#include "platform/ContentError.h"
#include "platform/display/Artwork.h"
#include "support/Game.h"

namespace app {
namespace {

using platform::Point;
using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

constexpr Point kCentre{320, 480};
constexpr int kBroken = -1; // In place of a number of calls: the scene's preparation throws.

// Fills the stage and notes what Main asks of it. As the title it plays the title's music.
class LoggingScene : public Scene {
public:
    LoggingScene(Main& main, int sceneNo, Log& log, int initCalls)
        : Scene(main.stage()), main_(main), sceneNo_(sceneNo), log_(log), initCalls_(initCalls) {
        note("built");
        add<platform::Box>(stage(), platform::kStageRect);
        on(platform::Pointer::Press, [this](const auto&) { note("pressed"); });
    }

    bool _init() override {
        if (initCalls_ == kBroken) child("missing");
        // Ready on the call whose number was given: with 4 the counter goes 3, 2, 1, 0, and only
        // the fourth call returns true.
        return --initCalls_ <= 0;
    }
    void _start() override {
        note("start");
        // The tests below find this music in the audio log as Main30Sound.
        if (sceneNo_ == Main::SCENE_TITLE) main_.bgmMaster.setMainSound(30);
    }
    void startAd() override { note("startAd"); }
    void stopAd() override { note("stopAd"); }
    void _remove() override { note("remove"); }

private:
    void note(const char* event) { log_.push_back(std::to_string(sceneNo_) + ' ' + event); }

    Main& main_;
    int sceneNo_;
    Log& log_;
    int initCalls_;
};

class MainTest : public testing::Test {
protected:
    Main& main() { return game.main(); }
    platform::Platform& platform() { return game.host().platform; }
    // Empties the log as well, so that the next check sees only later events.
    Log takeLog() { return std::exchange(log, {}); }

    // How many frames pass until the next entry of the log.
    int framesToNextEvent() {
        int frames = 0;
        // The frame that brings the entry is counted too. A result of 100 can also mean that
        // nothing came.
        for (const std::size_t size = log.size(); log.size() == size && frames < 100; ++frames) game.step();
        return frames;
    }

    // No frame is stepped between the two events, so only the clock tells how long the absence
    // was.
    void leaveFor(int seconds) {
        platform().deactivated.emit();
        game.host().clock.advance(seconds * 1000);
        platform().activated.emit();
    }

    Log log;
    int initCalls = 1;
    SceneFactory scenes = [this](Main& main, int sceneNo) {
        return std::make_unique<LoggingScene>(main, sceneNo, log, initCalls);
    };
    // Declared last, so that it is built after the factory it takes and destroyed before the log
    // that its scenes write to.
    support::Game game{{}, scenes};
};

TEST_F(MainTest, ASceneChangeRunsInOrderAndOnTime) {
    game.settle();
    game.tap(kCentre);
    EXPECT_THAT(takeLog(), ElementsAre("3 built", "3 start", "3 startAd", "3 pressed"));

    // The factory copies the count into a scene when it builds it, so it has to be set before the
    // switch.
    initCalls = 4;
    main().gameStartFlg = 1;
    main().moveScene(Main::SCENE_GAME);
    // This tap must leave no "3 pressed" in the log checked below: once a change has begun, the
    // old scene takes no input.
    game.tap(kCentre);
    EXPECT_EQ(framesToNextEvent(), 19) << "from frame 2 to frame 21";
    EXPECT_EQ(framesToNextEvent(), 4) << "five frames, counting that of the switch";
    EXPECT_EQ(framesToNextEvent(), 20) << "from frame 23 to frame 43";
    EXPECT_THAT(log, ElementsAre("3 stopAd", "3 remove", "1 built", "1 start", "1 startAd"));

    // Nothing in the test saves the flag itself, yet it has to outlast the relaunch.
    game.relaunch();
    EXPECT_EQ(main().gameStartFlg, 1);
}

TEST_F(MainTest, ASceneWaitsUntilItIsReadyAndFramesAreSteady) {
    initCalls = 6;
    framesToNextEvent();
    // Four calls fitted into one window of five frames in the test above, 4 frames after the
    // switch. Six calls need another window: 4 + 5 = 9.
    EXPECT_EQ(framesToNextEvent(), 9) << "a second window";
    game.settle();

    initCalls = 1;
    main().moveScene(Main::SCENE_TITLE);
    for (int frame = 0; frame < 100; ++frame) {
        // The extra 40 ms make each frame a slow one, so the scene, though ready at its first
        // call, must still not have started after 100 of them.
        game.host().clock.advance(40);
        game.step();
    }
    EXPECT_EQ(log.back(), "0 built");
    EXPECT_LE(framesToNextEvent(), 10);
}

TEST_F(MainTest, ABrokenSceneStartsAllTheSameButFailsOnTheHeadlessHost) {
    initCalls = kBroken;
    // The exception leaves the game usable: the second settle() carries on with the same change
    // and brings the scene to its end.
    EXPECT_THROW(game.settle(), platform::ContentError);
    game.settle();
    EXPECT_EQ(log.back(), "3 startAd");
}

TEST_F(MainTest, ASecondRequestJoinsTheChangeAtAnyMoment) {
    // The first test sees the last entry of a change at frame 43, so delays of 0 to 44 put the
    // second request before, during and just after it.
    for (int delay = 0; delay < 45; ++delay) {
        game.settle();
        main().moveScene(Main::SCENE_GAME);
        game.step(delay);
        game.enter(Main::SCENE_TITLE);
        EXPECT_EQ(log.back(), "0 startAd") << delay;
        // Neither the scene that was given up nor a second title may be left behind.
        EXPECT_EQ(main().children().size(), 1U) << delay;
    }
}

TEST_F(MainTest, TheTitleForgetsStepsThatWereNotSaved) {
    main().sectionNo = 0;
    main().savePlayData(1);
    // Changed in memory only, so entering the title has to bring back step 1.
    main().sequenceNo = 3;
    game.enter(Main::SCENE_TITLE);
    EXPECT_EQ(main().sequenceNo, 1);
}

TEST_F(MainTest, ATapIsNearItsPressInPlaceAndTime) {
    // The distance is measured in a straight line: (130,100) is 30 away and (121,121) about 29.7,
    // both taps, while (122,122) is about 31.1 and is none. A time of 500 ms still counts, 501
    // does not.
    const std::tuple<Point, int, bool> cases[] = {
        {{130, 100}, 500, true}, {{121, 121}, 400, true}, {{122, 122}, 0, false}, {{100, 100}, 501, false}};
    for (const auto& [release, millis, isTap] : cases) {
        game.host().press({100, 100});
        game.host().clock.advance(millis);
        EXPECT_EQ(main().isTap({platform::Pointer::Release, release}), isTap) << release.x << ' ' << millis;
    }
}

TEST_F(MainTest, FitsTheScreenAndBandsAVeryTallOne) {
    // The width becomes 640 and the height follows: 1334 * 640 / 750 gives 1138. The extra height
    // is split evenly, (960 - 1138) / 2 = -89. At 1125 x 2436 the height would be 1385, so it is
    // held at 1160 and the rest is banded. The iPad keeps the height of 960 and widens to 720
    // instead.
    const struct {
        const char* os;
        int screenWidth, screenHeight, width, height, stdY;
    } cases[] = {
        {"iPhone", 640, 960, 640, 960, 0},       {"iPhone", 750, 1334, 640, 1138, -89},
        {"iPhone", 1125, 2436, 640, 1160, -100}, {"iPad", 768, 1024, 720, 960, 0},
        {"Windows 10", 1920, 1080, 640, 960, 0},
    };
    for (const auto& [os, screenWidth, screenHeight, width, height, stdY] : cases) {
        support::Game phone({.os = os, .screenWidth = screenWidth, .screenHeight = screenHeight}, scenes);
        phone.settle();
        const Main& main = phone.main();
        EXPECT_EQ(std::tuple(main.displayWidth, main.displaynHeight, main.stdY),
                  std::tuple(width, height, stdY));
        EXPECT_EQ(main.children().back()->bounds().y, height == 1160 ? -249 : 0) << screenHeight;
    }
}

TEST_F(MainTest, APauseStopsFramesAndSoundUntilTheReturn) {
    game.enter(Main::SCENE_TITLE);
    main().moveScene(Main::SCENE_GAME);
    takeLog();
    platform().deactivated.emit();
    // Sent twice on purpose: a single return must still end the pause.
    platform().deactivated.emit();
    game.step(100);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_THAT(game.host().audio.sounding(), IsEmpty());

    platform().activated.emit();
    EXPECT_THAT(game.host().audio.sounding(), ElementsAre("Main30Sound"));
    // The music goes on from the position it had reached, not from its beginning.
    EXPECT_GT(game.host().audio.played().back().startMs, 325);
    game.settle();
    EXPECT_EQ(log.back(), "1 startAd");
    EXPECT_TRUE(main().so_main.flush());

    platform().exiting.emit();
    EXPECT_TRUE(platform().quitting());
}

TEST_F(MainTest, ALongAbsenceLeadsToTheTitleWithItsMusic) {
    game.enter(Main::SCENE_TITLE);
    takeLog();
    // The limit is 900 seconds: one second less changes nothing, and the full time leads back to
    // the title.
    leaveFor(899);
    EXPECT_THAT(log, IsEmpty());

    leaveFor(900);
    EXPECT_THAT(game.host().audio.sounding(), IsEmpty());
    const LoadingMC& curtain = *main().sceneChanger.loadingMC();
    EXPECT_EQ(curtain.currentFrame(), curtain.frameOf("FRAME_KIDOU"));
    game.settle();
    EXPECT_EQ(log.back(), "0 startAd");
    EXPECT_THAT(game.host().audio.sounding(), ElementsAre("Main30Sound"));
}

TEST_F(MainTest, TheDataResetUnmutes) {
    main().so_main.data.set(sound::SoundMaster::kMusicMutedKey, 1);
    main().bgmMaster.soundSet();
    game.relaunch();
    game.enter(Main::SCENE_TITLE);
    EXPECT_EQ(game.host().audio.gainOf("Main30Sound"), 0);
    // The reset has to reach the music that is already playing, without another launch.
    main().delAllGameData();
    EXPECT_EQ(game.host().audio.gainOf("Main30Sound"), 0.7);
}

TEST_F(MainTest, TheSaveAlertStaysOnTopAndErasesOnlyWhenConfirmed) {
    main().saveEndClear(0);
    // Both copies of one section's store are removed, which is a loss that the next launch has to
    // notice and report.
    game.disk.remove("kavrosec5_prim");
    game.disk.remove("objects/kavrosec5_seco");
    game.relaunch();
    game.settle();
    auto& alert = dynamic_cast<SaveAlert&>(*main().children().back());
    auto& ad = main().add<platform::Clip>(main().stage());
    ad.setName(SaveAlert::kLaunchAdName);
    game.enter(Main::SCENE_TITLE);
    // The alert stays above a scene added after it, and only a child with the launch ad's name may
    // lie above the alert.
    EXPECT_THAT(main().children(), ElementsAre(main().sceneChanger.nowScene(), &alert, &ad));

    const platform::Node& button = alert.child("dialog.init_btn");
    // Kept as a point, not looked up again: two quick taps on the spot where the button first was
    // must not confirm anything.
    const Point first = button.stageBounds().centre();
    game.tap(first);
    game.tap(first);
    game.host().release(button.stageBounds().centre()); // Without a press on it.
    EXPECT_FALSE(alert.child("restart_dialog").shown());
    game.tap(button);
    EXPECT_TRUE(alert.child("restart_dialog").shown());
    // While the alert is up, saving is refused. It works again after the confirmed erasure and a
    // relaunch.
    EXPECT_FALSE(main().so_main.flush());

    game.relaunch();
    EXPECT_EQ(main().endClearFlg[0], 0);
    EXPECT_TRUE(main().so_main.flush());
}

TEST_F(MainTest, TheBlackFadeAdvancesOnceEvenIfTheNextPageFadesToo) {
    auto& clip = main().add<platform::Clip>(main().stage(), "app/BlackFade");
    BlackFade fade(clip);
    std::vector<int> advancedAt;
    fade._init([&] {
        advancedAt.push_back(clip.currentFrame());
        // Called from inside the callback at frame 34, these two must neither restart the fade nor
        // lead to a second callback.
        fade._open();
        fade._close();
    });
    fade._open();
    game.step(60);
    EXPECT_TRUE(fade._isActive() && clip.shown());
    game.step();
    EXPECT_FALSE(fade._isActive() || clip.shown());

    fade._open();
    game.step(10);
    // Removed at about frame 10, before the callback is due, so `advancedAt` must still hold the
    // single 34.
    fade._remove();
    game.step(100);
    EXPECT_FALSE(fade._isActive() || clip.shown());
    EXPECT_THAT(advancedAt, ElementsAre(34));
}

TEST_F(MainTest, HelpersKeepToTheirBounds) {
    std::set<int> drawn;
    // Both bounds belong to the range. With 500 draws over five values, missing one of them is
    // practically impossible.
    for (int i = 0; i < 500; ++i) drawn.insert(MyUtil::xGetRandom(-2, 2));
    EXPECT_THAT(drawn, ElementsAre(-2, -1, 0, 1, 2));
    // A tab is not trimmed, and it also stops the trimming of what follows it.
    EXPECT_EQ(MyUtil::trim("\r\n \ta b\n "), "\ta b");
    EXPECT_EQ(MyUtil::trim(" \n"), "");
}

} // namespace
} // namespace app
