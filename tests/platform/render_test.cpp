/*
 * Draws small made-up pictures and clips and compares pixels, from composing a picture line to
 * painting a stage of moving clips. The fixture writes its drawings to a scratch folder that the
 * stage reads from; the tests add their own files before they use them. Many expectations are
 * worked out a second way, by a fresh renderer, by painting the drawing directly or by plain
 * arithmetic, and compared within a tolerance. Where a test gives the renderer the present moment
 * as its deadline, it asks whether the art was ready without waiting.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/ContentError.h"
#include "platform/ScratchAssets.h"
#include "platform/display/Artwork.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/drawing/Composition.h"
#include "platform/render/ArtWorkers.h"
#include "platform/render/Phrases.h"
#include "platform/render/Renderer.h"
#include "platform/render/SvgRaster.h"
#include "platform/render/Turned.h"
#include "platform/render/Typesetter.h"

namespace platform {
namespace {

class RenderTest : public testing::Test {
protected:
    RenderTest() {
        // The view box is the stage of 640 by 960 with a margin of 40 at the sides and 100 above
        // and below. At night the palette changes both the wall and the tint that falls on the
        // figures.
        assets.write("places/room.svg",
                     R"svg(<svg viewBox="-40 -100 720 1160" data-options="light: day night">
            <palette wall="#0000ff" tint="#ffffff"/><palette data-when="night" wall="#000080" tint="#808080"/>
            <rect x="-40" y="-100" width="720" height="1160" fill="var(--wall)"/></svg>)svg");
        // Calm, the head is given a white skin from here; angry, it falls back on the red of its
        // own palette. The colour at the middle of the figure therefore tells which of the two was
        // drawn.
        assets.write("cast/her.svg", R"svg(<svg viewBox="-50 -50 100 100" data-options="face: calm angry">
            <g data-drawing="cast/her/head" data-palette="skin: #fff" data-unless="angry"/>
            <g data-drawing="cast/her/head" data-when="angry"/></svg>)svg");
        // The skin reaches the circle through a gradient with an id, so two heads in one picture
        // clash unless their ids are kept apart.
        assets.write("cast/her/head.svg", R"svg(<svg viewBox="0 0 1 1"><palette skin="#f00"/>
            <linearGradient id="g"><stop stop-color="var(--skin)"/></linearGradient>
            <circle r="calc(25 * 2)" fill="url(#g)"/></svg>)svg");
    }
    Image picture(const std::string& line) {
        // At scale 1 and cut to the stage, a pixel of the image is a unit of the stage, so the
        // tests can read colours at stage coordinates.
        return rasterise(composePicture(stage.drawings(), line), kStageRect, 1);
    }

    ScratchAssets assets;
    // Takes its path from the member above, so the order matters. It exists before the constructor
    // body writes the first file.
    Stage stage{assets.path, 640, 960};
};

TEST_F(RenderTest, PicturesSwitchTintAndPlaceTheirDrawings) {
    EXPECT_EQ(picture("room | her").rgbAt(320, 370), 0xffffffu);
    // The night tint halves the red of the angry head: 0xff * 0x80 / 0xff = 0x80.
    EXPECT_EQ(picture("room night | her angry").rgbAt(320, 370), 0x800000u);
    const Image pair = picture("room | her left | her angry right");
    // Left and right stand 150 to either side of the middle: 320 - 150 = 170 and 320 + 150 = 470.
    EXPECT_EQ(pair.rgbAt(170, 370), 0xffffffu);
    EXPECT_EQ(pair.rgbAt(470, 370), 0xff0000u) << "each use of a part has its own ids";
    // In turn: an option the place does not have, a figure without a drawing, a figure where the
    // place belongs, an unknown word for the camera, and a position that is not a number.
    for (const char* line : {"room dusk", "room | him", "her", "room | close sideways", "room | her x=far"}) {
        EXPECT_THROW(picture(line), ContentError) << line;
    }
}

TEST_F(RenderTest, ACloseFigureThrowsThePlaceOutOfFocus) {
    // Black to the left of x = 320 and white to the right, so that a blur shows as grey beside the
    // edge.
    assets.write("places/wall.svg", R"svg(<svg viewBox="-40 -100 720 1160" data-options="light: day night">
        <path d="M-40,-100H680V1060H-40Z" fill="#000"/><path d="M320,-100H680V1060H320Z" fill="#fff"/></svg>)svg");
    // Three pixels to the left of the edge, and still pure black: without a figure the close
    // camera leaves the place sharp.
    EXPECT_EQ(picture("wall | close").rgbAt(317, 100), 0u);
    const Image soft = picture("wall | her angry | close");
    EXPECT_GT(soft.rgbAt(317, 100), 0u);
    // The far corner must stay full white. A blur that took in emptiness from beyond the picture
    // would darken it.
    EXPECT_EQ(soft.rgbAt(639, 959), 0xffffffu);
    EXPECT_EQ(soft.rgbAt(235, 410), 0xff0000u) << "the figure keeps its edge";
}

TEST_F(RenderTest, PicturesShareAnIdentityExactlyWhenTheyAreDrawnTheSame) {
    assets.write("places/hall.svg", R"svg(<svg viewBox="-40 -100 720 1160"
        data-options="light: day night; dressing: plain party"><rect x="-40" y="-100" width="720" height="1160"/>
        <circle data-when="party" cx="500" cy="200" r="40" fill="#ff0"/></svg>)svg");
    // Two figures with the same shapes, of which only the second names an effect.
    for (const char* name : {"dot", "shy"}) {
        const std::string effect = name == std::string("shy") ? R"( data-effect="Blush")" : "";
        assets.write("cast/" + std::string(name) + ".svg",
                     R"(<svg viewBox="-50 -50 100 100")" + effect + R"(><circle r="20" fill="#f00"/></svg>)");
    }
    const auto identity = [&](const char* line) { return pictureIdentity(stage.drawings(), line); };
    // Options written out at their defaults, in a line that otherwise says the same, must not make
    // a second identity.
    const std::pair<const char*, const char*> same[] = {
        {"hall | her | close", "hall day plain | her calm | close"},
        {"hall", "hall day"},
    };
    for (const auto& [one, other] : same) EXPECT_EQ(identity(one), identity(other)) << one << " / " << other;
    const std::pair<const char*, const char*> different[] = {
        {"hall | her | close", "hall party | her | close"}, // the place out of focus
        {"hall | dot", "hall | shy"},                       // the clip played over it
    };
    for (const auto& [one, other] : different) {
        EXPECT_NE(identity(one), identity(other)) << one << " / " << other;
        // The markup alone does not tell these pairs apart: the party lamp belongs to the blurred
        // place and the effect is not part of the drawing. An identity made from the markup only
        // would let one picture stand in for the other.
        EXPECT_EQ(composePicture(stage.drawings(), one).markup,
                  composePicture(stage.drawings(), other).markup)
            << "the picture in focus is the same";
    }
}

TEST_F(RenderTest, FiguresAtTheSidesLearnWhereTheMiddleIs) {
    // The inner variable gives the name of a side, left or right, and the outer one looks up the
    // offset for it: -60 or 60.
    assets.write("cast/him.svg", R"svg(<svg viewBox="-50 -50 100 100"><palette left="-60" right="60"/>
        <circle cx="var(--var(--inward))" r="20" fill="#f00"/></svg>)svg");
    // The figure on the left stands at 170 and its circle 60 further in, at 230; on the right it
    // is 470 - 60 = 410.
    EXPECT_EQ(picture("room | him left").rgbAt(230, 370), 0xff0000u);
    // The flip mirrors the offset as well, so the figure must be told the other side: -60 mirrored
    // lands on 230 again.
    EXPECT_EQ(picture("room | him left flip").rgbAt(230, 370), 0xff0000u);
    EXPECT_EQ(picture("room | him right").rgbAt(410, 370), 0xff0000u);
}

TEST_F(RenderTest, ThePlaceFillsEveryScreenUnderEveryCamera) {
    for (const std::string framing : {"wide", "medium", "close"}) {
        for (const std::string tilt : {"", " tilt", " tilt-left"}) {
            for (const std::string pan : {"", " pan-left", " pan-right", " pan-up", " pan-down"}) {
                const std::string line = "room | " + framing + tilt + pan;
                // The margins are included. At a tenth of the size, 720 by 1160 units become 72 by
                // 116 pixels.
                const Image image = rasterise(composePicture(stage.drawings(), line), kBleedRect, 0.1);
                const auto* pixels = image.pixels();
                // The value is the wall's blue at full opacity, so a pixel that the turned or
                // shifted place covers only in part fails as well.
                EXPECT_EQ(std::count(pixels, pixels + 72 * 116, 0xff0000ff), 72 * 116) << line;
            }
        }
    }
}

TEST_F(RenderTest, PaintingOnlyWhatChangedGivesTheSameFrameAsPaintingAll) {
    // Brings together what can leave stale pixels behind: a picture that goes away after frame 8,
    // a figure that moves, grows, turns and fades, a sliced drawing, and outlined text under a
    // mask.
    assets.write("clips/busy.yaml", R"(
frames: 12
children:
  - {picture: room, span: [1, 8]}
  - {name: a, rect: [100, 100, 200, 200], fill: "#00ff00", radius: 20}
  - {draw: cast/her, keys: {1: {x: 90.3, y: 80}, 9: {x: 400, y: 500, scale: 2.5, rotation: 80, alpha: 0.3}}}
  - {name: bubble, draw: cast/her angry, slice: [-10, -10, 20, 20], at: [250, 250]}
  - {name: words, text: あいう, size: [300, 40], outline: ["#000", 3], mask: window, keys: {1: {y: 600}, 6: {y: 690}}}
  - {name: window, rect: [0, 620, 50, 90]})");
    Clip& clip = stage.root().add<Clip>(stage, "busy");
    // This renderer lives through all the frames and repaints what changed; the one made inside
    // the loop has no past and must paint everything.
    Renderer running(stage);
    running.setTarget(Image(480, 720, true));
    // One frame more than the clip has, so that going on from its last frame is compared too.
    for (int frame = 1; frame <= 13; ++frame, stage.tick()) {
        if (frame == 4) clip.raise(clip.child("a"));
        // Shrinks from 199.8 at frame 7 to nothing at frame 13, so that a width of zero is painted
        // as well.
        if (frame > 6) clip.child("bubble").setWidth((13 - frame) * 33.3);
        if (frame == 10) clip.text("words").setText("え");
        Renderer fresh(stage);
        fresh.setTarget(Image(480, 720, true));
        const auto* expected = fresh.renderFully().pixels();
        const auto* actual = running.renderFully().pixels();
        // Compares the three colour channels, each within 4 of 255, and leaves the alpha byte out.
        const auto alike = [](std::uint32_t a, std::uint32_t b) {
            return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
                return std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)) <=
                       4;
            });
        };
        ASSERT_TRUE(std::equal(actual, actual + 480 * 720, expected, alike)) << "frame " << frame;
    }
    // The loop ticked once more after its last comparison. This paints that change, so that the
    // next call has nothing left to do and must report no painted areas.
    running.renderFully();
    EXPECT_THAT(running.render(Renderer::Deadline::max()).value(), testing::IsEmpty());
}

TEST_F(RenderTest, ArtThatMovesLessThanAPixelIsNotPaintedAgain) {
    // Two pixels in eight frames. Art at its own size goes on whole pixels, so that it moves on two of them.
    assets.write("clips/creep.yaml", R"(
frames: 9
children:
  - {draw: cast/her, keys: {1: {x: 100.1}, 9: {x: 102.1}}})");
    stage.root().add<Clip>(stage, "creep");
    Renderer renderer(stage);
    renderer.setTarget(Image(640, 960, true));
    // The first frame is painted before the count begins; only the eight steps after it are
    // counted.
    renderer.renderFully();
    int painted = 0;
    for (int frame = 2; frame <= 9; ++frame) {
        stage.tick();
        painted += renderer.render(Renderer::Deadline::max()).value().empty() ? 0 : 1;
    }
    EXPECT_EQ(painted, 2);
}

// A picture that is not ready holds the frame back, unless a veil over it is still nearly opaque: the fade
// gives it the time to be rendered.
TEST_F(RenderTest, APictureBehindAFadingVeilDoesNotHoldTheFrame) {
    const std::pair<const char*, double> cases[] = {{"room | her", 0.9}, {"room night | her angry", 0.5}};
    for (const auto& [line, veil] : cases) {
        // A stage and a renderer for each case, so that nothing rendered for the first is at hand
        // for the second.
        Stage fresh(assets.path, 640, 960);
        fresh.root().add<Picture>(fresh, line);
        fresh.root().add<Box>(fresh, kBleedRect, 0x000000).setAlpha(veil);
        Renderer renderer(fresh);
        renderer.setTarget(Image(640, 960, true));
        // No time is given to wait, so the picture cannot be ready: behind a veil of 0.9 the frame
        // comes all the same, at 0.5 it is held back. The 0.8 here only separates the two cases;
        // the renderer's own limit may lie anywhere between them.
        EXPECT_EQ(renderer.render(std::chrono::steady_clock::now()).has_value(), veil > 0.8) << veil;
    }
}

// A dialog opens on a frame before its art, and goes on to it soon after: the art must be ready by then, even
// when what is on show has filled the room that is kept for art ahead of need.
TEST_F(RenderTest, ArtThatJoinsTheTreeOnAFrameToComeIsReadyWhenShown) {
    // 100 units at scale 16 make art 1600 pixels wide and high, about 10 MB at four bytes a pixel.
    assets.write("clips/huge.yaml", "children:\n  - {draw: cast/her, scale: 16}");
    // The script holds the clip on its first frame, while the drawing is there on the second only.
    // It has to be found by looking ahead in the clip, as it is not yet in the tree.
    assets.write("clips/dialog.yaml",
                 "frames: 2\nscripts: {1: stop}\nchildren:\n  - {draw: cast/her angry, span: 2}");
    stage.root().add<Clip>(stage, "huge");
    Renderer renderer(stage);
    renderer.setTarget(Image(640, 960, true));
    renderer.renderFully();

    Clip& dialog = stage.root().add<Clip>(stage, "dialog");
    // Gives the workers about half a second. Each frame on the way must come without waiting,
    // since the missing art is not yet shown.
    for (int frame = 0; frame < 20; ++frame) {
        stage.tick();
        ASSERT_TRUE(renderer.render(std::chrono::steady_clock::now()).has_value());
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    dialog.gotoAndStop(2);
    // With the present as the deadline there is no time left to render it now: the art must have
    // been made during the loop.
    EXPECT_TRUE(renderer.render(std::chrono::steady_clock::now()).has_value());
}

// A drawing that stands turned or mirrored is rendered so, and must come out where and as turning it on the
// screen would put it, also while a tween turns it further.
TEST_F(RenderTest, TurnedDrawingsLookAsIfTurnedOnTheScreen) {
    // The blue corner and the green dot make the flag differ from its own mirror image and from
    // itself upside down, so a wrong turn cannot pass.
    assets.write("props/flag.svg", R"svg(<svg viewBox="0 0 200 60"><rect width="200" height="60" fill="#f00"/>
        <rect width="50" height="30" fill="#00f"/><circle cx="170" cy="45" r="12" fill="#0f0"/></svg>)svg");
    // The first flag stands at 30 degrees for two frames and turns to 41 in the third, inside a
    // group that is itself turned by -12. The others are turned by half a circle, mirrored and
    // turned, and turned over.
    assets.write("clips/turned.yaml", R"(
frames: 3
children:
  - at: [320.4, 480.7]
    rotation: -12
    children:
      - {name: flag, draw: props/flag, at: [-100, -30], rotation: 30, keys: {2: {rotation: 30}, 3: {rotation: 41}}}
      - {draw: props/flag, at: [-60, 90], scale: -1}
      - {draw: props/flag, at: [60, -120], scaleX: -0.8, scaleY: 0.8, rotation: 20}
      - {draw: props/flag, at: [-120, 200], scaleY: -1})");
    Clip& clip = stage.root().add<Clip>(stage, "turned");
    Renderer renderer(stage);
    renderer.setTarget(Image(640, 960, true));
    for (int frame = 1; frame <= 3; ++frame, stage.tick()) {
        const Image direct(640, 960, true);
        // Only one flag has a name; its parent gives access to all four. Each is painted directly
        // from the SVG with its full matrix, with no art in between.
        for (const Node* flag : clip.child("flag").parent()->children()) {
            paintSvg(stage.drawings().document("props/flag"), direct, flag->stageMatrix());
        }
        const std::uint32_t* shown = renderer.renderFully().pixels();
        const std::uint32_t* expected = direct.pixels();
        int inked = 0, unlike = 0;
        for (int i = 0; i < 640 * 960; ++i) {
            inked += (expected[i] & 0xffffff) != 0;
            unlike += std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
                // The limit of 64 passes over small differences along smoothed edges and catches a
                // wrong colour or place.
                return std::abs(static_cast<int>(shown[i] >> shift & 0xff) -
                                static_cast<int>(expected[i] >> shift & 0xff)) > 64;
            });
        }
        // Guards against comparing two empty images: the four flags cover about 43,700 pixels
        // before overlaps, and at least 36,000 must show. One in twenty of them may differ.
        EXPECT_GT(inked, 3 * 200 * 60) << "frame " << frame;
        EXPECT_LT(unlike, inked / 20) << "frame " << frame;
    }
}

// What the turned painter must leave, worked out plainly: the bilinear sample of the art, transparent beyond
// its edges, laid over the pixel.
std::uint32_t overTurned(std::uint32_t under, const Image& art, Point at, double alpha) {
    // The centre of a pixel lies at .5. For at.x = 10.25 this gives 9.75: column 9 counts for a
    // quarter and column 10 for three quarters.
    const double x = at.x - 0.5, y = at.y - 0.5;
    // Rounded down, not towards zero: -0.3 must give column -1, so that the edge of the art fades
    // into the emptiness outside it.
    const int left = static_cast<int>(std::floor(x)), top = static_cast<int>(std::floor(y));
    const auto pixel = [&](int column, int row) -> std::uint32_t {
        const bool inside = column >= 0 && row >= 0 && column < art.width() && row < art.height();
        return inside ? art.pixels()[row * art.width() + column] : 0;
    };
    std::array<double, 4> sample{};
    // The four neighbours have weights that add up to 1. Alpha scales all four channels alike, as
    // the colours are already multiplied by their cover.
    for (const auto& [column, row] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const double weight = (column ? x - left : 1 - (x - left)) * (row ? y - top : 1 - (y - top));
        for (int channel = 0; channel < 4; ++channel)
            sample[channel] += weight * (pixel(left + column, top + row) >> (8 * channel) & 0xff) * alpha;
    }
    std::uint32_t over = 0;
    for (int channel = 0; channel < 4; ++channel) {
        const double below = under >> (8 * channel) & 0xff;
        // The sample is added as it is, and what lies below is weakened by its cover: at 128 of
        // 255 about half of it remains. Channel 3 is the cover itself, so an opaque pixel stays
        // opaque.
        over |= static_cast<std::uint32_t>(std::lround(sample[channel] + below * (1 - sample[3] / 255)))
                << (8 * channel);
    }
    return over;
}

TEST(TurnedTest, PaintsTheBilinearSampleOfTheArtOverThePixels) {
    Image art(60, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            const std::uint32_t cover = x < 10 ? 0 : x < 30 ? 255 : 128; // a clear strip, solid, then half
            // Each colour is a share of the cover and never exceeds it, as multiplied colours
            // require. Red grows downwards and blue to the right, so a swapped or mirrored axis
            // shows.
            const std::uint32_t red = cover * y / 40, blue = cover * x / 60;
            art.pixels()[y * 60 + x] = cover << 24 | red << 16 | (cover / 2) << 8 | blue;
        }
    }
    art.markChanged();
    struct Case {
        double turn, scaleX, scaleY, alpha;
    };
    // A square turn steps a row by zero across, which once sent a row on without end.
    for (const Case& c : {Case{10, 1, 1, 1}, Case{90, 1.7, 1.7, 0.5}, Case{200, -1, 1, 1},
                          Case{-33, 0.6, 1.3, 0.3}, Case{180.5, 2, 2, 1}}) {
        const Matrix toScreen = Matrix::of({70.3, 60.7}, c.scaleX, c.scaleY, c.turn);
        // Leaves a margin on all four sides of the 140 by 120 screen, where the painter must not
        // touch a pixel.
        const Rect clip{7, 3, 120, 110};
        Image screen(140, 120, true);
        for (int i = 0; i < 140 * 120; ++i) screen.pixels()[i] = 0xff336699;
        screen.markChanged();
        paintTurned(screen.surface(), clip, art, toScreen, c.alpha);

        // Goes backwards from the centre of each screen pixel to its place in the art, so that
        // each pixel has one expected value.
        const Matrix toArt = toScreen.inverse();
        int worst = 0, covered = 0;
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 140; ++x) {
                const bool inside = clip.contains({x + 0.5, y + 0.5});
                const std::uint32_t expected =
                    inside ? overTurned(0xff336699, art, toArt.apply(Point{x + 0.5, y + 0.5}), c.alpha)
                           : 0xff336699;
                covered += expected != 0xff336699;
                for (int channel = 0; channel < 3; ++channel) {
                    const int difference = static_cast<int>(screen.rgbAt(x, y) >> (8 * channel) & 0xff) -
                                           static_cast<int>(expected >> (8 * channel) & 0xff);
                    worst = std::max(worst, std::abs(difference));
                }
            }
        }
        // The unpainted ground would match itself, so enough pixels must really have changed for
        // the next check to mean anything.
        EXPECT_GT(covered, 500) << "turned " << c.turn;
        EXPECT_LE(worst, 3) << "turned " << c.turn;
    }
}

// Art of less detail is rendered smaller and smoothed up: it must fill the same box as the sharp one.
TEST_F(RenderTest, ArtOfLessDetailCoversTheSameGround) {
    assets.write("props/haze.svg", R"svg(<svg viewBox="0 0 400 400"><radialGradient id="g">
        <stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/></radialGradient>
        <rect width="400" height="400" fill="url(#g)"/></svg>)svg");
    // At half size both squares are 200 wide, from x = 60 and from x = 380: each pixel of the
    // sharp one has its partner 320 to the right.
    assets.write("clips/haze.yaml", R"(
children:
  - {draw: props/haze, at: [60, 300], scale: 0.5}
  - {draw: props/haze, at: [380, 300], scale: 0.5, detail: 0.25})");
    stage.root().add<Clip>(stage, "haze");
    Renderer renderer(stage);
    renderer.setTarget(Image(640, 960, true));
    const Image& shown = renderer.renderFully();
    int unlike = 0;
    for (int y = 300; y < 500; ++y) {
        for (int x = 60; x < 260; ++x) unlike += shown.rgbAt(x, y) != shown.rgbAt(x + 320, y);
    }
    // At least one pixel must differ, or the lower detail was not applied at all.
    EXPECT_GT(unlike, 0) << "the soft one was rendered sharp";
    // Near two opposite corners, at the centre, between them, and one or two pixels outside the
    // left and right edges, where the soft square must not spill over.
    for (const auto& [x, y] :
         {std::pair{61, 301}, {160, 400}, {258, 498}, {100, 460}, {59, 400}, {261, 400}}) {
        // Blue and red only, since the gradient between them has no green.
        for (const int shift : {0, 16}) {
            EXPECT_NEAR(shown.rgbAt(x, y) >> shift & 0xff, shown.rgbAt(x + 320, y) >> shift & 0xff, 12)
                << x << ',' << y;
        }
    }
}

// The workers take one picture at a time and drawings beside it; every job must still come back, each once.
TEST_F(RenderTest, WorkersFinishEveryPictureAndDrawingTheyAreGiven) {
    const std::vector<std::string> pictures{"room | her", "room night | her angry", "room | her left",
                                            "room night | her angry right"};
    std::vector<ArtJob> jobs;
    for (const std::string& line : pictures) jobs.emplace_back(Art{line, true, kStageRect}, 0.2);
    // One drawing at three scales is three jobs, which makes seven with the pictures.
    for (const double scale : {0.5, 1.0, 2.0})
        jobs.emplace_back(Art{std::string("cast/her"), false, {-50, -50, 100, 100}}, scale);
    ArtWorkers workers(stage.drawings());
    workers.assign(jobs);

    // A multiset, so that a job handed back twice is not mistaken for another that never came.
    std::multiset<std::string> done;
    // A lost job ends the loop after 20 seconds and fails the comparison below, rather than
    // hanging the test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (done.size() < jobs.size() && std::chrono::steady_clock::now() < giveUp) {
        for (const ArtWorkers::Result& result :
             workers.collect(std::chrono::steady_clock::now() + std::chrono::milliseconds(100))) {
            done.insert(result.job.key);
            // The image must have the width its own job asks for, so a result paired with the
            // wrong scale is noticed.
            EXPECT_EQ(result.raster.image.width(), result.job.pixels().width) << result.job.key;
        }
    }
    std::multiset<std::string> wanted;
    for (const ArtJob& job : jobs) wanted.insert(job.key);
    EXPECT_EQ(done, wanted);
}

// Lines are laid out at one size and scaled, so every size and screen must come out in proportion.
TEST(TypesetterTest, LinesKeepTheirProportionsAtEverySizeAndScale) {
    const std::string text = "駅前で待ち合わせた。Tea at 3, then home.";
    const TextStyle base{.font = Font::Body, .size = 20, .letterSpacing = 1};
    const double baseWidth = measureLine({{text, 0xffffff, 20}}, base);
    // The text opens with ten full-width characters, which come to 200 at size 20; less would mean
    // that they were not measured as such.
    ASSERT_GT(baseWidth, 20 * 10);
    for (const double size : {9.0, 17.0, 25.0, 38.0, 112.0}) {
        TextStyle style = base;
        style.size = size;
        // The spacing has to grow with the size, from 1 at 20 to 5.6 at 112, or the widths would
        // not be in proportion.
        style.letterSpacing = size / 20;
        const TextLine line{{text, 0xffffff, size}};
        EXPECT_NEAR(measureLine(line, style), baseWidth * size / 20, baseWidth * size / 20 * 0.01) << size;

        const Raster plain = rasteriseLine(line, style, 1);
        const Raster sharp = rasteriseLine(line, style, 2);
        // The box is in units of the layout and stays the same at both scales; only the pixels of
        // the image double.
        EXPECT_NEAR(plain.box.width, measureLine(line, style), size) << size;
        EXPECT_NEAR(sharp.box.width, plain.box.width, 2) << size;
        EXPECT_NEAR(sharp.image.width(), 2 * plain.image.width(), 3) << size;
        EXPECT_NEAR(plain.box.centre().y, 0, size / 2) << "a line is centred on its middle, at " << size;

        std::vector<TextLine> lines;
        // Half the width of the line forces at least one break, and no part may then be wider than
        // the limit.
        wrapLine(line, style, baseWidth * size / 20 / 2, lines);
        EXPECT_GE(lines.size(), 2u) << size;
        for (const TextLine& part : lines)
            EXPECT_LE(measureLine(part, style), baseWidth * size / 20 / 2) << size;
    }
    // A run in another size keeps its own.
    TextStyle unspaced = base;
    // The spacing belongs to the whole style and not to a run, so it would spoil the sum below:
    // one width at 20 and twice that at 40 make 3.
    unspaced.letterSpacing = 0;
    const double unspacedWidth = measureLine({{text, 0xffffff, 20}}, unspaced);
    const TextLine mixed{{text, 0xffffff, 20}, {text, 0xffffff, 40}};
    EXPECT_NEAR(measureLine(mixed, unspaced), 3 * unspacedWidth, unspacedWidth * 0.01);
}

TEST(TypesetterTest, PhrasesStayWholeWhereALineHasRoomForThem) {
    const auto cut = [](std::string_view text) {
        std::vector<std::string> phrases;
        // The phrases come as ranges of bytes, with the end not included.
        for (const auto& [first, last] : phrasesOf(text))
            phrases.emplace_back(text.substr(first, last - first));
        return phrases;
    };
    EXPECT_THAT(cut("きのうは楽しかったね。次の土曜も、同じ場所で"),
                testing::ElementsAre("きのうは", "楽しかったね。", "次の", "土曜も、", "同じ", "場所で"));
    // An opening bracket stays with what follows it, closing marks and dots with what comes
    // before.
    EXPECT_THAT(cut("「ZAVO、見た？」……うん"), testing::ElementsAre("「ZAVO、", "見た？」……", "うん"));
    EXPECT_THAT(cut("ラーメン食べよ"), testing::ElementsAre("ラーメン食べよ"));

    // Room for twelve characters and a little: 次 would fit on the first line, 次の would not.
    const std::string text = "きのうは楽しかったね。次の土曜も、同じ場所で";
    const TextStyle style{.size = 20, .phrases = true};
    const auto lines = [&](const TextStyle& style, double width) {
        std::vector<TextLine> wrapped;
        wrapLine({{text, 0, 20}}, style, width, wrapped);
        std::vector<std::string> texts;
        for (const TextLine& line : wrapped) texts.push_back(line.front().text);
        return texts;
    };
    // The first phrases take 11 * 20 = 220. Without the rule one more character fits, at 240 of
    // 245, and is cut off from its particle.
    EXPECT_THAT(lines(style, 245), testing::ElementsAre("きのうは楽しかったね。", "次の土曜も、同じ場所で"));
    EXPECT_THAT(lines({.size = 20}, 245),
                testing::ElementsAre("きのうは楽しかったね。次", "の土曜も、同じ場所で"));
    // The size is in bytes, and these characters take three each in UTF-8: no line may hold more
    // than three characters.
    EXPECT_THAT(lines(style, 50), testing::Each(testing::SizeIs(testing::Le(3 * 3))))
        << "a phrase longer than a line still breaks";
}

TEST(RasterCacheTest, DropsTheLeastRecentlyUsedButNothingOfThisFrame) {
    RasterCache cache;
    for (const char* key : {"old", "used", "new"}) {
        cache.add(key, {Image(10, 10)});
        // An image of 10 by 10 takes 400 bytes, so all three just fit into 1200. Each trim also
        // closes a frame, after which its entries may be dropped.
        cache.trim(1200);
    }
    // Looking an entry up makes it the latest used. With room for two, the next trim must drop the
    // one that has waited longest.
    cache.find("used");
    cache.trim(800);
    EXPECT_FALSE(cache.has("old"));
    cache.find("used");
    // No room at all, yet the entry just looked up stays, as the frame still needs it: 400 bytes
    // are left over a budget of 0.
    cache.trim(0);
    EXPECT_TRUE(cache.has("used"));
    EXPECT_EQ(cache.bytes(), 400u);
}

} // namespace
} // namespace platform
