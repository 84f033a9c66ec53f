/*
 * Drives the small parts of the story screen one at a time on a bare scene and checks their state
 * after exact numbers of ticks. Parts with a play_loop are moved by run, which also steps the
 * game; the map button and the badge need only the game's own steps.
 */
#include "screen/ATGauge.h"
#include "screen/InfoBar.h"
#include "screen/Layout.h"
#include "screen/MapBtn.h"
#include "screen/SaveBadge.h"

namespace screen {
namespace {

struct Bars : testing::Test, support::Layout {};

TEST_F(Bars, TheTopBarSlidesForTenFramesAndKeepsItsDay) {
    InfoBar bar(clip("info_bar"));
    bar.clip.setY(-100);
    bar._init();
    bar._set(3, {50, 1}, 2);
    // Day 3 shows frame 4, and a day outside the range must leave that frame alone.
    for (const int unknownDay : {-1, 8}) bar._set(unknownDay, {50, 1}, 1);
    EXPECT_EQ(bar.clip.clip("day_mc").currentFrame(), 4);
    EXPECT_FALSE(bar.clip.child("gal_name").visible());

    bar._open();
    run(bar, 5);
    // Opening again halfway must not restart the slide, or six more ticks would not finish it.
    bar._open();
    EXPECT_NEAR(bar.clip.y(), -100 - bar.clip.height() / 2, 0.01);
    run(bar, 6);
    EXPECT_EQ(bar.clip.y(), -100);

    bar._close();
    EXPECT_FALSE(bar._isActive());
    run(bar, 10);
    EXPECT_TRUE(bar.clip.shown());
    run(bar, 1);
    EXPECT_FALSE(bar.clip.shown());
}

TEST_F(Bars, AGaugeCountsOnePointAFrameWithinItsBounds) {
    CharaGauge gauge(clip("info_bar.gauge"));
    // Points are held to 0 to 100 and drawn at 1.8 pixels each, so 120 gives 180 and -4 gives 0.
    gauge._init(2, {120, -4});
    EXPECT_DOUBLE_EQ(gauge.clip.child("gauge2._in1").height(), 180);
    EXPECT_DOUBLE_EQ(gauge.clip.child("gauge2._in2").height(), 0);
    EXPECT_FALSE(gauge.addPoint(3, 10));

    // A count takes one tick a point plus one to finish: 90 + 30 stops at 100 after 10 + 1, and 53
    // - 3 takes 3 + 1.
    const struct {
        int from, delta, to, frames;
    } cases[] = {{90, 30, 100, 11}, {0, -5, 0, 1}, {53, -3, 50, 4}};
    for (const auto& [from, delta, to, frames] : cases) {
        gauge.setPoint({7, from});
        ASSERT_TRUE(gauge.addPoint(2, delta));
        run(gauge, frames - 1);
        EXPECT_FALSE(gauge.addPoint(1, 5)) << "still counting from " << from;
        run(gauge, 1);
        EXPECT_FALSE(gauge._isMoving());
        EXPECT_EQ(gauge.pointArray, (CharaGauge::Gauges{7, to}));
        EXPECT_EQ(gauge.clip.text("gauge2.text2_mc.per2_text").text(), std::to_string(to));
        EXPECT_NEAR(gauge.clip.child("gauge2._in2").height(), to * 1.8, 0.01);
    }

    gauge.setYokoku();
    step(100);
    EXPECT_TRUE(gauge.clip.playing());
    gauge.delYokoku();
    EXPECT_FALSE(gauge.clip.playing());
}

TEST_F(Bars, TheATGaugeLosesASegmentOnlyToARightAnswer) {
    ATGauge gauge(clip("at_gauge"), main().seMaster);
    const platform::Node& bar = gauge.clip.child("_in");
    const platform::Node& mark = gauge.clip.child("yokoku_mc");
    gauge._set(5);
    gauge._open();
    run(gauge, 29);
    EXPECT_EQ(host().audio.timesPlayed("ATGaugeSound"), 14);

    // Five segments fill 550 pixels, 110 each. Seven ticks into a hit half a segment is gone, and
    // by the fifteenth all of it.
    for (const double width : {440, 330}) {
        gauge.damage(1);
        run(gauge, 7);
        EXPECT_NEAR(bar.width(), width + 55, 0.01);
        EXPECT_TRUE(gauge.clip.child("light_mc").shown());
        run(gauge, 8);
        EXPECT_NEAR(bar.width(), width, 0.01);
        EXPECT_FALSE(gauge.clip.child("light_mc").shown());
    }

    // Three segments are left, so the mark covers the third, 220 to 330. An answer that costs
    // nothing moves the mark off the stage and keeps 3/5.
    gauge.setYokoku();
    gauge.damage(0);
    run(gauge, 14);
    EXPECT_NEAR(mark.bounds().x, 220, 0.01);
    EXPECT_NEAR(mark.bounds().right(), 330, 0.01);
    run(gauge, 1);
    EXPECT_LT(mark.stageBounds().right(), platform::kBleedRect.x);
    EXPECT_EQ(gauge.clip.text("point_text").text(), "3/5");

    gauge._close();
    run(gauge, 11);
    EXPECT_FALSE(gauge.clip.shown());
}

TEST_F(Bars, TheMapButtonKeepsItsLampAndTakesNoTapsWhileClosed) {
    MapBtn button(clip("map_btn"));
    const auto takesTaps = [&] {
        return button.clip.contains(main().stage().hitTest(button.clip.child("_in").stageBounds().centre()));
    };
    button.onBunkiLamp();
    button._open();
    step(10);
    EXPECT_EQ(button.clip.clip("_in").currentFrame(), 2);
    EXPECT_TRUE(takesTaps());
    button._close();
    EXPECT_FALSE(takesTaps());
}

TEST_F(Bars, TheSavingBadgeWalksThreeTimesWheneverItIsPlayed) {
    SaveBadge badge(clip("save_mc"));
    badge.play();
    // The first play is cut short here; the second must still give three full walks, each passing
    // frame 10 once.
    step(30);
    badge.play();
    int passes = 0;
    for (int frame = 0; frame < 100; ++frame) {
        step();
        passes += badge.clip.currentFrame() == 10;
    }
    EXPECT_EQ(passes, 3);
    EXPECT_FALSE(badge.clip.shown());
}

} // namespace
} // namespace screen
