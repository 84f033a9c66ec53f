/*
 * Checks the advertisement slots: where they lie, which pages they accept, when they load again
 * and where their links lead. The scripted HTTP client answers by a fragment of the address, so it
 * is scripted before a slot is set or started. Results are read from the rectangles on the screen,
 * the count of requests and the events a slot sends. Most timings use wait(), which moves the
 * clock without running frames.
 */
#include "dialogs/MenuPop.h"
#include "engine/GameScene.h"
#include "services/Phone.h"

namespace services {
namespace {

using platform::Rect;
using support::adPage;
using support::Phone;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect kFooter{0, 860, 640, 100};
constexpr Rect kRectangle{95, 170, 450, 375};
constexpr auto OK = Ad::Event::DISPLAY_OK;
constexpr auto NG = Ad::Event::DISPLAY_NG;

// Being a Phone itself, the fixture has a running game before its own members are built, which the
// reference to the slot needs. The connection is declared after the vector its callback fills, so
// it is destroyed first.
class AdSlot : public testing::Test, public Phone {
protected:
    void open(const std::string& page = adPage()) {
        http().answer("600_500", page);
        // _set asks for the page by itself, even for an unchanged rectangle, so each open() costs
        // one request.
        slot._set(kRectangle);
        slot._start();
        letLoad();
    }
    // Empties the list as it reads it, so that the next check sees only newer events.
    std::vector<Ad::Event> takeEvents() { return std::exchange(events, {}); }

    Ad& slot = main().ad_450_375;
    std::vector<Ad::Event> events;
    platform::Connection listening =
        slot.events.connect([this](Ad::Event event) { events.push_back(event); });
};

TEST(AdFooter, LiesAlongTheBottomOfEveryScreen) {
    // Areas are in stage units, and a screen of another shape than 640x960 shows more than the
    // stage. At 768x1024 it is 720 units wide, so 40 stick out on each side. At 1080x1920 it is
    // about 1137.8 high, which puts its lower edge near 1048.9 and the footer's top at 948. On the
    // tallest screen the footer goes no lower than 960.
    const std::tuple<int, int, Rect> cases[] = {
        {640, 960, kFooter},
        {768, 1024, {-40, 860, 720, 100}},
        {1080, 1920, {0, 948, 640, 100}},
        {750, 1334, {0, 949, 640, 100}},
        {1125, 2436, {0, 960, 640, 100}},
    };
    for (const auto& [width, height, area] : cases) {
        EXPECT_EQ(Phone({.screenWidth = width, .screenHeight = height}).main().ad_fotter.area(), area)
            << height;
    }
}

TEST_F(AdSlot, APageIsJudgedByItsTitle) {
    for (const char* title : {"", "Error 404", "Nothing", "ページがありません"}) {
        open(adPage("/", title));
        EXPECT_THAT(pagesShown(), IsEmpty()) << title;
        EXPECT_THAT(takeEvents(), ElementsAre(NG)) << title;
    }
    // Letter case matters here: this title in small letters is accepted.
    open(adPage("/", "not found"));
    EXPECT_THAT(pagesShown(), ElementsAre(kRectangle));
    EXPECT_THAT(takeEvents(), ElementsAre(OK));
}

TEST_F(AdSlot, ReloadsAFailedPageSoonAndAnAcceptedOneSlowlyWhileStarted) {
    open("");
    slot._stop();
    http().answer("600_500", adPage());
    // With the half second of open() this is 99.5 s after the start, and the next wait leads to
    // 101.5 s. The retry falls between them although the slot is stopped, and the page it brings
    // stays hidden.
    wait(99);
    EXPECT_EQ(timesAsked("600_500"), 1);
    wait(2);
    EXPECT_EQ(timesAsked("600_500"), 2);
    EXPECT_THAT(pagesShown(), IsEmpty());

    // An accepted page is not loaded again while the slot is stopped, however long that lasts. The
    // third request comes from open().
    wait(700);
    EXPECT_EQ(timesAsked("600_500"), 2);
    open();
    EXPECT_EQ(timesAsked("600_500"), 3);
    // 590.5 s after open() nothing has been asked yet, and at 600.5 s the reload has gone out.
    wait(590);
    EXPECT_EQ(timesAsked("600_500"), 3);
    wait(10);
    EXPECT_EQ(timesAsked("600_500"), 4);
}

TEST_F(AdSlot, APauseHidesThePageAndStopsItsClock) {
    open();
    takeEvents();
    main()._chudan();
    EXPECT_THAT(pagesShown(), IsEmpty());
    wait(700);
    main()._active();
    EXPECT_THAT(pagesShown(), ElementsAre(kRectangle));
    EXPECT_THAT(takeEvents(), ElementsAre(NG, OK));
    // The 700 s of the pause do not count. The page has been up for 0.5 + 595 s here, and the
    // reload at 600 s falls into the next wait.
    wait(595);
    EXPECT_EQ(timesAsked("600_500"), 1);
    wait(10);
    EXPECT_EQ(timesAsked("600_500"), 2);

    slot._chudan();
    // Drops what the pause itself sent, so that the pair below comes from _start alone: it reports
    // NG before it reports the page again.
    takeEvents();
    slot._start();
    EXPECT_THAT(takeEvents(), ElementsAre(NG, OK));
}

TEST(AdLinks, OpenTheBrowserUnlessTheListKeepsThemInside) {
    enum Outcome { Inside, InBrowser, Nowhere };
    // Entries are parted by CR LF and trimmed, and empty ones between others do no harm. A bare LF
    // does not part entries, so the fourth list does not name the shop's host. A list of nothing
    // but white space keeps web links inside, and a file link opens in neither place.
    const std::tuple<const char*, const char*, Outcome> cases[] = {
        {" \r\n", "http://shop.example/", Inside},
        {"other\r\n\r\n shop.example \r\n", "http://shop.example/", Inside},
        {"other\r\n\r\nthird\r\n", "http://shop.example/", InBrowser},
        {"other\nshop.example\n", "http://shop.example/", InBrowser},
        {"other", "file:///etc/passwd", Nowhere},
        {"", "file:///etc/passwd", Nowhere},
    };
    for (const auto& [list, link, outcome] : cases) {
        SCOPED_TRACE(std::string(list) + link);
        Phone phone;
        phone.http().answer("ng_list", list);
        phone.http().answer("fotter", adPage(link));
        phone.main().ad_fotter._start();
        phone.letLoad();
        phone.tap(kFooter.centre());
        phone.letLoad();
        // The outcome serves as a count: a link followed inside is requested once, and the vector
        // below holds one link or none.
        EXPECT_EQ(phone.timesAsked(link), outcome == Inside);
        EXPECT_EQ(phone.browsed(), std::vector<std::string>(outcome == InBrowser, link));
        EXPECT_THAT(phone.pagesShown(), ElementsAre(kFooter)) << "a link that fails leaves the page";
    }
}

TEST(AdLinks, ARedirectIsJudgedAsALinkIs) {
    Phone phone;
    // The listed host is followed inside, but it redirects to one that is not on the list. That
    // second address must go to the browser without being requested by the game.
    phone.http().answer("ng_list", "counter.example");
    phone.http().answer("fotter", adPage("http://counter.example/click"));
    phone.http().redirect("counter.example", "http://shop.example/");
    phone.main().ad_fotter._start();
    phone.letLoad();
    phone.tap(kFooter.centre());
    phone.letLoad();
    EXPECT_EQ(phone.timesAsked("counter.example"), 1);
    EXPECT_EQ(phone.timesAsked("shop.example"), 0);
    EXPECT_THAT(phone.browsed(), ElementsAre("http://shop.example/"));
    EXPECT_THAT(phone.pagesShown(), ElementsAre(kFooter));

    // Those of a slot's own page are followed inside, but not round and round.
    phone.http().redirect("width=450", "http://mirror.example/");
    phone.http().answer("mirror.example", adPage());
    phone.http().redirect("width=300", "http://loop.example/");
    phone.http().redirect("loop.example", "http://loop.example/");
    for (Ad* slot : {&phone.main().ad_450_375, &phone.main().ad_300_250}) slot->_set({0, 0, 300, 250});
    phone.wait(2);
    EXPECT_TRUE(phone.main().ad_450_375.is_conmplete());
    // The slot's own address does not contain this host, so the count is that of the redirects
    // followed before it gives up.
    EXPECT_EQ(phone.timesAsked("loop.example"), platform::HttpClient::kMaxRedirects);
    EXPECT_EQ(phone.browsed().size(), 1U);
}

TEST_F(AdSlot, TheFooterAndTheFramedRectangleShowInTheStory) {
    EXPECT_FALSE(main().sinsaCheck());
    // This fragment is in the addresses of both the footer and the rectangle.
    http().answer("/ad/", adPage());
    auto& scene = startAt(105);
    EXPECT_TRUE(main().sinsaCheck());
    EXPECT_THAT(pagesShown(), ElementsAre(kFooter));

    scene.openMenuPop();
    step(20);
    EXPECT_THAT(pagesShown(), ElementsAre(kFooter, kRectangle));
    EXPECT_TRUE(scene.menu_pop->child("waku3").shown());
    services().openAppWall();
    EXPECT_THAT(pagesShown(), IsEmpty());
    EXPECT_FALSE(scene.menu_pop->child("waku3").shown());
    // A pause and its end must not bring the pages back while the wall still covers them. Closing
    // the wall does.
    main()._chudan();
    main()._active();
    EXPECT_THAT(pagesShown(), IsEmpty());
    tap(overlay("Appjisha")->child("close_btn"));
    EXPECT_THAT(pagesShown(), ElementsAre(kFooter, kRectangle));

    http().fail("fotter");
    // 700 s reach past the reload at 600 s. The footer's reload fails and takes its page away,
    // while the rectangle's succeeds and sinsaCheck() keeps its answer.
    wait(700);
    EXPECT_THAT(pagesShown(), ElementsAre(kRectangle));
    EXPECT_TRUE(main().sinsaCheck());
    enter(app::Main::SCENE_TITLE);
    EXPECT_THAT(pagesShown(), IsEmpty());
}

} // namespace
} // namespace services
