/*
 * Checks what lies over the game: the advertisement at launch, the wall and the LINE dialog. Each
 * is opened through the game, its web page is answered, held back or failed by the scripted
 * client, and its buttons are tapped as clips. The wait() calls move timers and requests without
 * frames, while step() and stepUntil() run the game itself, which the scene changes and the
 * dialog's animation need.
 */
#include "services/Phone.h"

namespace services {
namespace {

using platform::Rect;
using support::adPage;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect kLaunchPage{80, 300, 480, 400};
constexpr Rect kWallPage{10, 110, 620, 840};

class Overlays : public testing::Test, public support::Phone {
protected:
    // Up to the moment at which the ad opens, with its request still waiting.
    void launchAgain() {
        // Waits until the first run has stored this flag, because the second run has to find it.
        // In later calls it is already set and the wait ends at once.
        stepUntil([this] { return kept("pushFlg") == 1; });
        ASSERT_FALSE(services().isLaunchAdUp()) << "the first launch has no ad";
        relaunch();
        // Holding the request keeps the outcome open, so that a test can choose when and how it is
        // answered.
        http().hold("app_cm");
        ASSERT_TRUE(stepUntil([this] { return services().isLaunchAdUp(); }));
    }
};

TEST_F(Overlays, TheLaunchAdStaysUntilItIsClosedIfItComesInTime) {
    launchAgain();
    // Half a second short of the three after which the advertisement gives up. Once the page is
    // there, that limit no longer applies, as the next minute shows.
    wait(2.5);
    http().answer("app_cm", adPage());
    wait(60);
    step(600);
    EXPECT_THAT(pagesShown(), ElementsAre(kLaunchPage));
    // The game waits in this scene while the advertisement is up, and goes on to the title after
    // it is closed.
    EXPECT_EQ(main().sceneChanger.nowSceneNo(), app::Main::SCENE_FICTION);
    tap(kLaunchPage.centre());
    EXPECT_THAT(browsed(), ElementsAre("http://shop.example/"));

    tap(overlay("Zengamen")->child("ad_waku.close_btn"));
    EXPECT_THAT(pagesShown(), IsEmpty());
    EXPECT_FALSE(overlay("Zengamen"));
    EXPECT_TRUE(stepUntil([this] { return main().sceneChanger.nowSceneNo() == app::Main::SCENE_TITLE; }));
}

TEST_F(Overlays, TheLaunchAdGivesUpAfterThreeSecondsOrAtAFailure) {
    launchAgain();
    wait(2.9);
    EXPECT_TRUE(services().isLaunchAdUp());
    wait(0.1);
    EXPECT_FALSE(services().isLaunchAdUp());
    // An answer after the time limit must not bring the page up over the running game.
    http().answer("app_cm", adPage());
    letLoad();
    EXPECT_THAT(pagesShown(), IsEmpty());

    // Either sign of failure is enough: a bad status with a good title, or a good status with a
    // bad title.
    for (const auto& [title, status] : {std::pair{"ad", 500}, {"Not Found", 200}}) {
        launchAgain();
        http().answer("app_cm", adPage("/", title), status);
        // Two frames are far less than the time limit, so the overlay must have gone because of
        // the failure.
        step(2);
        EXPECT_FALSE(overlay("Zengamen")) << title;
    }
}

TEST_F(Overlays, TheWallRetriesAFailedPageAndKeepsAGoodOne) {
    settle();
    const auto reopen = [this] {
        tap(overlay("Appjisha")->child("close_btn"));
        EXPECT_FALSE(overlay("Appjisha"));
        EXPECT_THAT(pagesShown(), IsEmpty());
        main().openAppWall();
    };
    // Nothing answers this request, so the loading sign is still up after a minute.
    main().openAppWall();
    wait(60);
    EXPECT_TRUE(overlay("Appjisha")->child("loading").shown());

    // A link with this fragment stays inside the wall, where another link on the portal's page
    // would go to the browser.
    const std::string network = "http://cdn" + main().passThroughFragment + "/next";
    http().answer("/prof/", adPage(network));
    http().answer(network, adPage());
    // The first reopening asks again because the first load failed. The second finds a good page
    // and shows it at once, which leaves the count at two.
    reopen();
    letLoad();
    reopen();
    EXPECT_THAT(pagesShown(), ElementsAre(kWallPage));
    EXPECT_FALSE(overlay("Appjisha")->child("loading").shown());
    EXPECT_EQ(timesAsked("/prof/"), 2);

    // Once the view has left the portal's page, it follows every link itself.
    tap(kWallPage.centre());
    letLoad();
    tap(kWallPage.centre());
    // The first tap led to the network's page, whose link goes to the shop. The second tap follows
    // it in the view, although it lacks the fragment.
    EXPECT_EQ(timesAsked("shop.example"), 1);
    EXPECT_THAT(browsed(), IsEmpty());

    enter(app::Main::SCENE_TITLE);
    EXPECT_FALSE(services().isOverlayUp());
    EXPECT_THAT(pagesShown(), IsEmpty());
}

TEST(AppWall, FillsAWideOrATallScreen) {
    // The wall keeps 10 units from the sides of the visible area: 720 wide from -40 becomes 700
    // from -30. The width in the address stays 620 all the same. As the answer is tied to these
    // sizes, a request with others would show no page.
    const std::tuple<int, int, Rect, const char*> cases[] = {
        {768, 1024, {-30, 110, 700, 840}, "width=620&height=840"},
        {1125, 2436, {10, 10, 620, 1040}, "width=620&height=1040"},
    };
    for (const auto& [width, height, area, sizes] : cases) {
        support::Phone phone({.screenWidth = width, .screenHeight = height});
        phone.http().answer(sizes, adPage());
        phone.main().openAppWall();
        phone.letLoad();
        EXPECT_THAT(phone.pagesShown(), ElementsAre(area));
    }
}

TEST_F(Overlays, TheLineDialogAnswersOnlyOnceItHasOpened) {
    settle();
    const auto clicks = [this] { return host().audio.timesPlayed("ClickSound"); };
    services().openLinePop(main());
    platform::Clip& dialog = main().clip("linePop");
    // After six frames the dialog is still opening. A second call neither restarts it nor clicks,
    // and both buttons are dead, so the one click is that of the first call.
    step(6);
    services().openLinePop(main());
    tap(dialog.child("dialogMC.addBtn"));
    tap(dialog.child("dialogMC.backBtn"));
    EXPECT_EQ(clicks(), 1);

    // The seventh frame completes the opening. Adding, going back and opening again then bring the
    // clicks from one to four.
    step();
    tap(dialog.child("dialogMC.addBtn"));
    EXPECT_THAT(browsed(), ElementsAre("https://" + main().domain + "/mv-friend?85-banner"));
    tap(dialog.child("dialogMC.backBtn"));
    EXPECT_FALSE(dialog.shown());
    services().openLinePop(main());
    EXPECT_TRUE(dialog.shown());
    EXPECT_EQ(dialog.currentFrame(), 2);
    EXPECT_EQ(clicks(), 4);
}

} // namespace
} // namespace services
