/*
 * Moves a chapter's chart from one section to another in steps. _set1 loads the chart and arms the
 * pop-up, _set2 needs that chart to work out the target, and _open comes last. Once it has opened,
 * play_loop runs the current step each frame: the marker fades out, the chart glides, the marker
 * fades in at the new section, and finish hands control on. start switches the step and resets
 * moveCnt, with which both fades count.
 */
#include "screen/map/Map2Pop.h"

#include <cmath>

#include "app/Main.h"
#include "dialogs/HappyEndPop.h"
#include "engine/GameScene.h"
#include "engine/MapPro.h"
#include "screen/map/MapChart.h"

namespace screen {
namespace {

constexpr int kFadeOutFrames = app::Main::FRAME_RATE;
constexpr int kFadeInFrames = app::Main::FRAME_RATE / 2;
constexpr double kGlideShare = 0.1;
constexpr double kSnapDistanceSquared = 5;

} // namespace

Map2Pop::Map2Pop(app::Main& main, engine::GameScene& scene)
    : PopUp(main, "screen/map/Map2Pop", 0.5, 0.5), scene(scene) {}

void Map2Pop::_init() {
    onTapWhileOpen("close_btn", [this] {
        playSound(sound::SeRegister::SE_CLICK);
        scene.closeMap2Pop();
    });
}

void Map2Pop::_set1(int chapterNo, int sectionNo) {
    if (!engine::MapPro::hasMap(chapterNo)) return;
    openableFlg = true;
    if (chart_) removeChild(*chart_);
    chart_ = &add<MapChart>(stage(), chapterNo);
    platform::Node& window = child("mask_mc");
    chart_->setMask(window);
    setChildIndex(*chart_, childIndex(window));
    chart_->reveal(main.secInFlgArray);
    placeMarker(sectionNo);
    chart_->setPosition(focusOn(chart_->marker));
}

void Map2Pop::_set2(int sectionNo, Mode mode) {
    nextSctNo = sectionNo;
    modeFlg = mode;
    if (const Node* piece = chart_ ? chart_->pieceOf(sectionNo) : nullptr) target_ = focusOn(*piece);
    clip("tuto_mc").gotoAndStop(1);
}

void Map2Pop::_open() {
    if (!openableFlg) return;
    PopUp::_open();
    // Stays hidden until finish, so this button can't close the pop-up while the chart is moving.
    child("close_btn").hide();
    openableFlg = false;
}

void Map2Pop::call_opened() {
    PopUp::call_opened();
    start(Move::FadeOut);
}

void Map2Pop::_close() {
    PopUp::_close();
    start(Move::Idle);
}

void Map2Pop::play_loop() {
    PopUp::play_loop();
    switch (moveStat) {
        case Move::Idle: break;
        case Move::FadeOut: fadeOut(); break;
        case Move::Glide: glide(); break;
        case Move::FadeIn: fadeIn(); break;
        case Move::Finish: finish(); break;
    }
}

void Map2Pop::start(Move move) {
    moveStat = move;
    moveCnt = 0;
}

void Map2Pop::fadeOut() {
    if (moveCnt < kFadeOutFrames) {
        chart_->marker.setAlpha(1 - static_cast<double>(++moveCnt) / kFadeOutFrames);
        return;
    }
    // The section entered has been marked since the chart was loaded.
    chart_->reveal(main.secInFlgArray);
    start(Move::Glide);
}

void Map2Pop::glide() {
    // Each frame covers a tenth of what is left, so a distance of 100 becomes 90 and then 81. The
    // glide ends on the squared distance: 2 across and 1 down makes 5 and snaps to the target,
    // while 2 and 2 makes 8 and goes on.
    const double dx = std::trunc(target_.x - chart_->x());
    const double dy = std::trunc(target_.y - chart_->y());
    if (dx * dx + dy * dy > kSnapDistanceSquared) {
        chart_->moveBy(dx * kGlideShare, dy * kGlideShare);
        return;
    }
    chart_->setPosition(target_);
    // The marker is still at alpha 0 from fadeOut, so its jump to the new section isn't seen.
    placeMarker(nextSctNo);
    if (modeFlg == kTutorial) clip("tuto_mc").gotoAndPlay(2);
    start(Move::FadeIn);
}

void Map2Pop::fadeIn() {
    if (moveCnt < kFadeInFrames) {
        chart_->marker.setAlpha(static_cast<double>(++moveCnt) / kFadeInFrames);
    } else {
        start(Move::Finish);
    }
}

void Map2Pop::finish() {
    start(Move::Idle);
    // A retry leaves the close button hidden and passes control to happyEnd_pop, if there is one.
    if (modeFlg != kRetry) {
        child("close_btn").show();
    } else if (scene.happyEnd_pop) {
        scene.happyEnd_pop->compDispMap2();
    }
}

void Map2Pop::placeMarker(int sectionNo) {
    chart_->placeMarker(sectionNo);
    // Has to follow the chart's own placeMarker, which shows the marker whenever the section is on
    // the chart. It stays hidden while the game is in another chapter than the one drawn.
    if (chart_->mapNo != main.chapterNo) chart_->marker.hide();
}

// Across, the chart stays centred on the focus, for a chart that followed a card to the side ran off the
// window's edge: so it glides up and down alone.
platform::Point Map2Pop::focusOn(const platform::Node& node) const {
    // A child's y counts from the chart's own, so a focus at 300 and a node at 120 put the chart
    // at 180.
    const Node& focus = child("mask_mc");
    const platform::Rect ground = chart_->child("haikei").bounds();
    return {std::trunc(focus.x() - ground.centre().x), std::trunc(focus.y() - node.y())};
}

} // namespace screen
