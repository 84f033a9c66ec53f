/*
 * Loads pages into a WebView on a headless host and checks them by pixels, requested addresses and
 * tapped links. The host's HTTP answers are set first, then the host is stepped until one of the
 * view's callbacks reports success or failure. The last test drives the painter process directly,
 * with no view around it.
 */
#include <gmock/gmock.h>

#include "platform/Assets.h"
#include "platform/display/Artwork.h"
#include "platform/files/memory/MemoryFileSystem.h"
#include "platform/host/HeadlessHost.h"
#include "platform/web/PainterProcess.h"
#include "platform/web/WebView.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;

const std::string kHome = "http://site.example/dir/home";

std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

// Each table lays out the one inside it several times over.
const std::string kEndlessLayout = "<title>t</title>" + repeated("<table><tr><td>a b", 60);

class WebViewTest : public testing::Test {
protected:
    WebViewTest() { view.setViewport({100, 100, 200, 200}); }

    // Clears the last result before loading, then steps the host until a callback fills it, so a
    // page that reported neither outcome would hang the test.
    bool show(const std::string& html) {
        host.http.answer(kHome, html);
        loaded.reset();
        view.load(kHome);
        while (!loaded) host.step();
        return *loaded;
    }
    std::uint32_t colorAt(int x, int y) { return host.screenshot().rgbAt(x, y); }

    // Order matters: the host is built on the disk, and the view on the host's platform.
    MemoryFileSystem disk;
    HeadlessHost host{disk};
    std::optional<bool> loaded;
    std::vector<std::string> tapped;
    WebView view{host.platform,
                 {[this] { loaded = true; }, [this] { loaded = false; },
                  [this](const std::string& target) { return tapped.push_back(target), false; }}};
};

TEST_F(WebViewTest, DrawsWithTheImagesAndStylesThatItCanFetch) {
    const support::TempFolder folder;
    Image green(1, 1, true);
    *green.pixels() = 0x00ff00;
    green.markChanged();
    green.savePng(folder.path() + "/dot.png");
    host.http.answer("dot.png", readText(folder.path() + "/dot.png"));
    host.http.answer("/css/look.css",
                     "body { margin: 0; background: #f00 } div { background: url(dot.png) }");
    host.platform.stage.root().add<Box>(host.platform.stage, kStageRect, 0x0000ff);

    ASSERT_TRUE(
        show("<title> 題名 </title><link rel=stylesheet href=../css/look.css><div style='height:20px'></div>"
             "<img src=dot.png width=50 height=50><img src=lost.png><img src=file:///etc/passwd>"));
    EXPECT_EQ(view.title(), "題名");
    // Relative addresses resolve against the file that names them, so dot.png is fetched from /dir
    // for the page and from /css for the stylesheet. The file: image is never requested, and the
    // unanswered lost.png does not fail the load.
    EXPECT_THAT(host.http.requested(),
                testing::UnorderedElementsAre(
                    kHome, "http://site.example/css/look.css", "http://site.example/dir/dot.png",
                    "http://site.example/dir/lost.png", "http://site.example/css/dot.png"));
    // The view covers 100 to 300 both ways: the 20-pixel div, the image below it, the red body,
    // then the blue box outside the view.
    EXPECT_EQ(colorAt(290, 110), 0x00ff00U);
    EXPECT_EQ(colorAt(125, 150), 0x00ff00U);
    EXPECT_EQ(colorAt(290, 290), 0xff0000U);
    EXPECT_EQ(colorAt(310, 290), 0x0000ffU);
}

TEST_F(WebViewTest, WrapsJapaneseScrollsAndKeepsItsPressesFromTheGame) {
    int presses = 0;
    host.platform.stage.root().on(Pointer::Press, [&](const auto&) { ++presses; });
    // Ten 20-pixel characters fit a 200-pixel line, so 25 make three lines and the last ends at x
    // 200.
    ASSERT_TRUE(
        show("<body style='margin:0;font-size:20px;line-height:30px'><a href=first>" + repeated("字", 25) +
             "</a><div style='height:400px'></div><a href=/last style='display:block;height:50px'></a>"));
    host.tap({120, 175}); // The third line,
    host.tap({280, 175}); // and past its end.
    // The page is 540 high in a 200 window, so this drag of 1015 must stop at 340. That puts the
    // last link at 250 to 300 on the stage, under the next tap.
    host.press({120, 115});
    host.move({120, -900});
    host.release({120, -900});
    host.tap({200, 290});
    host.platform.stage.dispatch({Pointer::Wheel, {200, 200}, nullptr, -100});
    host.tap({200, 115});
    EXPECT_THAT(tapped, ElementsAre("http://site.example/dir/first", "http://site.example/last",
                                    "http://site.example/dir/first"));
    EXPECT_EQ(view.location(), kHome);
    EXPECT_EQ(presses, 0);
}

TEST_F(WebViewTest, AHostilePageCostsOnlyItself) {
    std::string junk;
    for (int count = 0; count < 50'000; ++count) junk += static_cast<char>(1 + host.platform.random() * 255);
    EXPECT_TRUE(show(junk));
    EXPECT_TRUE(show("<title>tall</title><div style='height:900000000px'></div>"));
    EXPECT_FALSE(show(repeated("<span>", 300'000)));
    EXPECT_FALSE(show(kEndlessLayout));
    // The two failed pages leave the last good title; kEndlessLayout would have set "t".
    EXPECT_EQ(view.title(), "tall");
    EXPECT_FALSE(view.load("file:///etc/passwd"));
}

TEST(PainterProcess, NeedNotBeWaitedFor) {
    const PainterProcess painter(
        std::make_shared<PageSource>(PageSource{.html = kEndlessLayout, .width = 200}));
    EXPECT_FALSE(painter.hasEnded(false));
}

} // namespace
} // namespace platform
