/*
 * Checks the video advertisements from the configuration reply to the game's return. The reply
 * names keys, zones and weights; NetworkDeck turns the weights into an order of networks, and the
 * first that can play shows its video. The extensions are scripted: they record each call as text,
 * and a test plays the network's part by sending reports. The Interstitials fixture adds the scene
 * changes, the pause of the game and the play time that a break needs.
 */
#include <cstring>
#include <set>

#include "app/LoadingMC.h"
#include "services/Phone.h"

namespace services {
namespace {

using app::Main;
using support::kAndroid;
using support::kIphone;
using support::Phone;
using testing::ElementsAre;
using testing::IsEmpty;
using Report = platform::VideoAd::Report;
using Texts = std::vector<std::string>;

// A network's variables, with the key "K" and the zone "Z" followed by the suffix.
std::string unit(const std::string& network, const std::string& suffix, const std::string& weight) {
    // For "maio", "_ios" and "50" this gives
    // maio_key_ios=K_ios&maio_zone_ios=Z_ios&maio_per_ios=50& and the closing ampersand lets units
    // be joined.
    return network + "_key" + suffix + "=K" + suffix + "&" + network + "_zone" + suffix + "=Z" + suffix +
           "&" + network + "_per" + suffix + "=" + weight + "&";
}

std::string allUnits(const std::string& suffix, const std::string& admobWeight = "20") {
    return unit("maio", suffix, "50") + unit("nend", suffix, "30") + unit("admob", suffix, admobWeight);
}

void configure(Phone& phone, const std::string& reply) {
    // Answers the request that was sent while the Phone was built. Calls from the launch are
    // cleared before the step that delivers the reply, so the list holds only what the
    // configuration sets off.
    phone.http().answer("get_reword", reply);
    phone.extensions().calls.clear();
    phone.step();
}

TEST(VideoConfiguration, SetsUpTheNetworksOfThisSystemAndLanguage) {
    platform::DeviceFacts abroad = kIphone;
    abroad.language = "en";
    // Units for the other system are skipped, and so is nend when the language is not Japanese.
    // Maio starts once, with the first key there is, and falls back to the interstitial one. An
    // empty weight does not keep AdMob from starting. Values are decoded as form data, so a%2Fb+c
    // reads "a/b c".
    const std::tuple<platform::DeviceFacts, std::string, Texts> cases[] = {
        {kIphone,
         allUnits("_ios") + allUnits("_ios_inter") + allUnits("_and") + "chd=1",
         {"start maio K_ios", "start nend K_ios", "load rewarded nend Z_ios", "start nend K_ios_inter",
          "load nend Z_ios_inter", "start admob K_ios", "load rewarded admob Z_ios for children",
          "start admob K_ios_inter", "load admob Z_ios_inter"}},
        {kAndroid, allUnits("_ios") + "maio_key_and_inter=a%2Fb+c\r\n", {"start maio a/b c"}},
        {abroad,
         unit("maio", "_ios", "5") + allUnits("_ios_inter", ""),
         {"start maio K_ios", "start admob K_ios_inter", "load admob Z_ios_inter"}},
        {abroad, unit("maio", "_ios_inter", "5") + "admob_per_ios_inter=none", {"start maio K_ios_inter"}},
        {{.manufacturer = "Windows", .os = "Windows 10"}, allUnits("_and_inter"), {}},
        {kAndroid, " \r\n", {}},
    };
    for (const auto& [device, reply, calls] : cases) {
        Phone phone(device);
        configure(phone, reply);
        phone.wait(60);
        EXPECT_EQ(phone.extensions().calls, calls) << reply;
        // Even a blank reply counts as an answer here, so a minute later there has been no retry.
        EXPECT_EQ(phone.timesAsked("get_reword"), 1) << reply;
    }
}

TEST(VideoDeck, DealsTheSharesExactlyAndOrdersTheRestByWeight) {
    const Phone phone; // Lends its randomness.
    using Orders = std::set<std::vector<int>>;
    // A network gets one card for each full 5 of its weight. In the first case only 7 earns a
    // card, so network 0 leads, and the others follow by weight. In the fourth only 10 does, and
    // the two equal weights may follow either way. A negative weight takes a network out.
    const std::pair<NetworkDeck::Weights, Orders> cases[] = {
        {{7, 4, 0}, {{0, 1, 2}}},        {{3, 4, -1}, {{}}},
        {{0, 3, 0}, {{0, 2}, {2, 0}}},   {{4, 4, 10}, {{2, 0, 1}, {2, 1, 0}}},
        {{-1, 5, 10}, {{1, 2}, {2, 1}}},
    };
    for (const auto& [weights, expected] : cases) {
        NetworkDeck deck;
        Orders orders;
        // Forty draws gather the different orders. The set must equal the expected one, so an
        // order that does not turn up fails as well as a wrong one.
        for (int attempt = 0; attempt < 40; ++attempt) orders.insert(deck.draw(weights));
        EXPECT_EQ(orders, expected);
    }
    NetworkDeck deck;
    for (int pass = 0; pass < 2; ++pass) {
        std::array<int, 3> firsts{};
        // 50, 30 and 20 make 10, 6 and 4 cards, and twenty draws use up the deck. The second pass
        // shows that a new deck has the same shares.
        for (int attempt = 0; attempt < 20; ++attempt) ++firsts[deck.draw({50, 30, 20}).front()];
        EXPECT_THAT(firsts, ElementsAre(10, 6, 4));
    }
}

TEST(VideoDeck, AnAbsurdWeightIsCapped) {
    Phone phone(kAndroid);
    configure(phone, unit("maio", "_and_inter", "1e18") + unit("nend", "_and_inter", "5") +
                         unit("admob", "_and_inter", "-1e18"));
    phone.main().inter_joken_or_and = "or";
    // The weight is capped at 10,000, which makes 2000 cards, and nend's 5 makes one more. So 2001
    // draws go through the deck exactly once.
    for (int attempt = 0; attempt < 10'000 / 5 + 1; ++attempt) {
        phone.services().videoRewards.sceneChangeInterDisp();
        // The last call is the "show" just made. Without that word it names the network and zone
        // whose video is to be reported as closed.
        phone.extensions().report(phone.extensions().calls.back().substr(std::strlen("show ")),
                                  Report::Closed);
    }
    EXPECT_EQ(std::ranges::count(phone.extensions().calls, "show maio Z_and_inter"), 2000);
    EXPECT_EQ(std::ranges::count(phone.extensions().calls, "show nend Z_and_inter"), 1);
}

class Interstitials : public testing::Test, public Phone {
protected:
    Interstitials() : Phone(kAndroid) { prepare(); }

    // Each card is maio's, which fails to start; nend is out of stock; so AdMob plays.
    void prepare() {
        // Has to be set before configure(), which is when the networks are started. As the stock
        // and the replies belong to one run, prepare() is called again after a relaunch.
        extensions().unavailable = {"maio"};
        extensions().outOfStock = {"nend Z_and_inter"};
        http().answer("/ad/", support::adPage());
        configure(*this, unit("maio", "_and_inter", "100") + unit("nend", "_and_inter", "3") +
                             unit("admob", "_and_inter", "0"));
        startAt(105);
        extensions().calls.clear();
    }
    void report(Report what) { extensions().report("admob Z_and_inter", what); }
    // Whether the change to that scene takes a break; if so, stops at its start.
    bool breaksFor(int sceneNo) {
        main().moveScene(sceneNo);
        // Stops at whichever comes first: the break begins, or the curtain is gone and the scene
        // has changed without one.
        stepUntil([this] { return services().isInterAdPlaying() || !main().sceneChanger.loadingMC(); });
        return services().isInterAdPlaying();
    }
    int framesUntil(const std::function<bool()>& condition) {
        // Looks before each step, so a condition that already holds gives 0. A result of 100 means
        // that it was not met in time.
        int frames = 0;
        for (; frames < 100 && !condition(); ++frames) step();
        return frames;
    }
    void playVideo() {
        // A little over two minutes, so that a video may follow the one before it.
        wait(121);
        services().videoRewards.sceneChangeInterDisp();
        ASSERT_TRUE(main().chudanFlg);
    }
};

TEST_F(Interstitials, AVideoPlaysBetweenScenesAndTheGameGoesOn) {
    main().saveEndClear(0);
    main().saveBadEndClear(3);
    // The endings are there, but too little time has passed. After the wait a change to the title
    // still takes no break, while one to the game does.
    EXPECT_FALSE(breaksFor(Main::SCENE_GAME));
    wait(121);
    EXPECT_FALSE(breaksFor(Main::SCENE_TITLE));
    ASSERT_TRUE(breaksFor(Main::SCENE_GAME));
    EXPECT_EQ(framesUntil([this] { return services().isVideoRunning(); }), 8 + 23);
    EXPECT_THAT(host().platform.stage.floating(), IsEmpty());

    step(500);
    // Coming back to the front must not resume the game while the video has not reported its end.
    host().platform.activated.emit();
    EXPECT_TRUE(main().chudanFlg);
    report(Report::Closed);
    // The next video is loaded as soon as this one is closed.
    EXPECT_THAT(extensions().calls, ElementsAre("show admob Z_and_inter", "load admob Z_and_inter"));
    EXPECT_EQ(framesUntil([this] { return !services().isInterAdPlaying(); }), 24);
    const platform::Clip& curtain = *main().sceneChanger.loadingMC();
    stepUntil([&] { return curtain.playing(); });
    const int firstFrame = curtain.currentFrame();
    step(12);
    EXPECT_EQ(curtain.currentFrame(), firstFrame + 12) << "it uncovers in one go";
    settle();
    letLoad();
    EXPECT_FALSE(overlay("InterLoadMC"));
    EXPECT_THAT(pagesShown(), ElementsAre(main().ad_fotter.area()));
    EXPECT_FALSE(breaksFor(Main::SCENE_GAME));
}

TEST_F(Interstitials, PlayTimeAddsUpOverRunsAndOutlastsTheReset) {
    main().saveEndClear(0);
    wait(600);
    EXPECT_FALSE(breaksFor(Main::SCENE_GAME));
    main().delAllGameData();
    relaunch();
    prepare();
    // 600 s of the first run and 250 s of this one are not enough; another 50 s bring the sum to
    // 900. Deleting the game data in between has not set it back.
    wait(250);
    EXPECT_FALSE(breaksFor(Main::SCENE_GAME));
    wait(50);
    // With no video in stock there is no break, and the time saved up is not spent: the next
    // change takes one at once.
    extensions().outOfStock.insert("admob Z_and_inter");
    EXPECT_FALSE(breaksFor(Main::SCENE_GAME));
    extensions().outOfStock.clear();
    EXPECT_TRUE(breaksFor(Main::SCENE_GAME));
}

TEST_F(Interstitials, TheGameResumesHoweverAVideoEnds) {
    playVideo();
    report(Report::Failed);
    EXPECT_FALSE(main().chudanFlg);

    playVideo();
    // When the video led out of the app, its end alone does not resume the game. Both the closing
    // and the return to the front are needed, and the two halves below send them in either order.
    report(Report::LeftApplication);
    report(Report::Closed);
    EXPECT_TRUE(main().chudanFlg);
    host().platform.activated.emit();
    EXPECT_FALSE(main().chudanFlg);

    playVideo();
    report(Report::LeftApplication);
    host().platform.activated.emit();
    report(Report::Closed);
    EXPECT_FALSE(main().chudanFlg);
}

TEST_F(Interstitials, AVideoTakesTheWallAndItsPage) {
    http().answer("/prof/", support::adPage());
    main().openAppWall();
    playVideo();
    EXPECT_FALSE(overlay("Appjisha"));
    report(Report::Closed);
    main().openAppWall();
    // The video has thrown away the wall's page along with the wall, so opening it again starts a
    // new load instead of showing the old page.
    EXPECT_TRUE(overlay("Appjisha")->child("loading").shown());
    EXPECT_EQ(timesAsked("/prof/"), 2);
}

} // namespace
} // namespace services
