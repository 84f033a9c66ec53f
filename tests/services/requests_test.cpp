/*
 * Checks the requests that the game sends on its own and the addresses it builds: retries, the
 * install report, push registration and sharing. Each test scripts the replies, lets time or
 * frames pass and then counts requests by a fragment of their address. A relaunch starts these
 * counts and the extension calls anew but keeps stored values, which is how the tests tell "once
 * per launch" from "once for good".
 */
#include "services/Phone.h"

namespace services {
namespace {

using support::kAndroid;
using support::kIphone;
using support::Phone;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

// Runs until the first scene exists and ten frames more, so that what the game sends at its start
// has gone out.
void launch(Phone& phone) {
    phone.stepUntil([&] { return phone.main().sceneChanger.nowScene() != nullptr; });
    phone.step(10);
}

TEST(Retries, FollowOneClockFromTheFirstFailureUntilAnAnswer) {
    for (const char* request : {"ng_list", "get_reword"}) {
        SCOPED_TRACE(request);
        Phone phone;
        // Looks 0.2 s before and 0.2 s after the given second, counted from the start of the clock
        // and not from the last call. For second 40 it waits from 25.2 to 39.8, and then to 40.2.
        const auto expectAttemptAt = [&](double second, int attempt) {
            phone.wait(second - 0.2 - phone.host().clock.millis() / 1000.0);
            EXPECT_EQ(phone.timesAsked(request), attempt - 1);
            phone.wait(0.4);
            EXPECT_EQ(phone.timesAsked(request), attempt);
        };
        phone.http().hold(request);
        expectAttemptAt(25, 2);
        // This settles the second attempt, which is still held, with a failure. The third attempt
        // fails in the same way, and the answer set after it serves the fourth, the last one.
        phone.http().answer(request, "a=b", 503);
        expectAttemptAt(40, 3);
        phone.http().answer(request, "a=b");
        expectAttemptAt(55, 4);
        phone.wait(100);
        EXPECT_EQ(phone.timesAsked(request), 4);
    }
}

TEST(Retries, TheConfigurationWaitsWhileTheGameIsPausedAndRetriesJunk) {
    Phone phone;
    // The reply has no name with a value, so it counts as a failure in spite of its good status.
    phone.http().answer("get_reword", "<html>junk</html>");
    phone.main()._chudan();
    phone.wait(50);
    EXPECT_EQ(phone.timesAsked("get_reword"), 1);
    // The list's retries go on during the pause, 15 s apart: at about 0, 15, 30 and 45 s. The
    // configuration's stand still until the game is active again.
    EXPECT_EQ(phone.timesAsked("ng_list"), 4);
    phone.main()._active();
    phone.step();
    phone.wait(16);
    EXPECT_EQ(phone.timesAsked("get_reword"), 2);
}

TEST(VideoConfiguration, NamesTheSystem) {
    // The ampersands on both sides make the value match as a whole. The request is sent while the
    // Phone is being built, so it can be counted at once.
    const std::pair<platform::DeviceFacts, const char*> cases[] = {
        {kAndroid, "&os=1&"},
        {kIphone, "&os=2&"},
        {{.manufacturer = "iOS", .os = "iPadOS 16"}, "&os=3&"},
        {{.manufacturer = "Windows", .os = "Windows 10"}, "&os=4&"},
    };
    for (const auto& [device, system] : cases) EXPECT_EQ(Phone(device).timesAsked(system), 1) << system;
}

TEST(InstallReport, IsSentAtEachLaunchUntilThePortalAnswers) {
    Phone phone(kAndroid);
    // Status 0 and 404 leave the report unsent, so the next launch repeats it. After the first 200
    // it is not sent again.
    for (const auto& [status, requests] : {std::pair{0, 1}, {404, 1}, {200, 1}, {200, 0}}) {
        phone.http().answer("/install/", "", status);
        launch(phone);
        EXPECT_EQ(phone.timesAsked("/install/"), requests) << status;
        // The install report numbers the systems differently from the video configuration: here
        // Android is 2, while the configuration request of the same launch says 1.
        EXPECT_EQ(phone.timesAsked("&os=2"), requests);
        // Deleting the game data must not make the game forget that it has reported.
        phone.main().delAllGameData();
        phone.relaunch();
    }
}

TEST(Push, RegistersOnceOnIosAndOnlyWithAnEnvironment) {
    const auto withDescriptor = [](const char* descriptor) {
        platform::DeviceFacts device = kIphone;
        device.appDescriptor = descriptor;
        return device;
    };
    platform::DeviceFacts android = kAndroid;
    android.appDescriptor = kIphone.appDescriptor;
    // Entries inside an XML comment do not count, as the first and third descriptors show. In the
    // second the later entry wins, and the white space around it is trimmed, the full-width space
    // included. Android does not register even with a good descriptor.
    const std::tuple<platform::DeviceFacts, int, std::string> cases[] = {
        {kIphone, 200, "development"},
        {withDescriptor("<string>development</string><string>\n\tproduction　</string>"), 204, "production"},
        {withDescriptor("<!--<string>production</string>-->"), 200, ""},
        {android, 200, ""},
    };
    for (const auto& [device, status, environment] : cases) {
        SCOPED_TRACE(device.appDescriptor);
        const bool registers = !environment.empty();
        Phone phone(device);
        phone.http().answer("/APN/", "", status);
        launch(phone);
        EXPECT_EQ(std::ranges::count(phone.extensions().calls, "subscribe"), registers);
        phone.extensions().tokenReceived.emit("token");
        phone.step();
        // Without an environment the fragment is the bare parameter name, so this checks that no
        // registration was sent at all.
        EXPECT_EQ(phone.timesAsked("apn_div=" + environment), registers);

        phone.relaunch();
        EXPECT_EQ(phone.kept("pushFlg"), 1);
        EXPECT_EQ(phone.kept("pushYes"), registers);
        // Only status 200 marks the registration as complete. With 204 it stays unmarked, and
        // still the next launch does not subscribe again.
        EXPECT_EQ(phone.kept("pushComp"), registers && status == 200);
        launch(phone);
        EXPECT_THAT(phone.extensions().calls, testing::Not(Contains("subscribe")));
    }
}

TEST(Sharing, AMessageEndsWithTheMovieLinkOnceThatIsKnown) {
    Phone phone;
    // Scripts the reply, asks for the link, gives it one frame to arrive and returns the address
    // that sharing opened last.
    const auto shareAfter = [&](const char* reply, int status, bool withStill = false) {
        phone.http().answer("get_movie", reply, status);
        phone.services().requestMovieUrl();
        phone.step();
        phone.main().openTw("a b*+@~&", withStill);
        return phone.browsed().back();
    };
    const std::string portal = phone.main().domain;
    const std::string message =
        "http://" + portal + "/api_v1/tw_common.php?in_msg=" + platform::percentEncode("ミルフェリア\n") +
        "a%20b*+@%7E%26%0A" + platform::percentEncode("アプリ：") + "http%3A//" + portal + "/mv-kavro%0A";
    EXPECT_EQ(shareAfter("error page", 500), message + "%0A");
    // The link is trimmed of its line break and gets one of its own. While it is unknown, the
    // message ends with that break alone.
    EXPECT_EQ(shareAfter("link\n", 200), message + "%0Alink%0A");
    // A message with a still leaves the link out. The link is known by now, so "other" is not even
    // fetched and the count stays at two.
    EXPECT_EQ(shareAfter("other", 200, true), message);
    EXPECT_EQ(phone.timesAsked("get_movie"), 2);
}

TEST(Sharing, TheReviewAndLinePagesOpenInTheBrowser) {
    Phone phone;
    phone.main()._review();
    phone.main()._line("a&b");
    EXPECT_THAT(phone.browsed(), ElementsAre("http://" + phone.main().domain + "/api_v1/review.php?app_id=85",
                                             EndsWith("/api_v1/line.php?app_id=85&line_ins=1&in_msg=a%26b")));
    phone.relaunch();
    EXPECT_EQ(phone.main().reviewFlg, 1);
}

// Both extensions are opened on Android, so the game has to go by the one that sends the status.
TEST(Sharing, OnlyTheAndroidExtensionCanQuitTheApp) {
    const std::string android = "ane.morvantide.tweet.TweetANE";
    const std::string ios = "ane.morvantide.tweetiOS.TweetiOSANE";
    Phone phone(kAndroid);
    EXPECT_THAT(phone.extensions().calls,
                ElementsAre("open " + android, "call adid_func adid_init", "open " + ios));
    phone.extensions().sendStatus(ios);
    EXPECT_FALSE(phone.host().platform.quitting());
    phone.extensions().sendStatus(android);
    EXPECT_TRUE(phone.host().platform.quitting());
}

} // namespace
} // namespace services
