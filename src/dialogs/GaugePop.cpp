/*
 * Counts pending points into the gauges through a small state machine that advances once per frame
 * while the dialog is open. _set must come before opening, as it creates the gauge that play_loop
 * uses. The CharaGauge moves the values, and the boards copy its numbers as text. After the last
 * count and a pause, the close button appears.
 */
#include "dialogs/GaugePop.h"

#include "app/Main.h"
#include "engine/GameScene.h"
#include "platform/display/TextField.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

namespace {

constexpr int kKano = app::Main::CHARA_NO_KANO;
constexpr int kGal = app::Main::CHARA_NO_GAL;
constexpr int kBothWomen = 2;
constexpr int kPauseFrames = 2 * app::Main::FRAME_RATE;
constexpr double kButtonRiseWithoutAd = 100;

} // namespace

GaugePop::GaugePop(app::Main& main, engine::GameScene& scene)
    : AdPopUp(main, main.ad_450_375, "dialogs/GaugePop", 2.2, 0.5, FADE_TYPE_CLOSE), scene(scene) {}

void GaugePop::_init() {
    showLayout();
    if (!main.sinsaCheck()) child("close_btn").moveBy(0, -kButtonRiseWithoutAd);
    onTapWhileOpen("close_btn", [this] {
        playSound(SeRegister::SE_CLICK);
        scene.closeGaugePop();
        stopAd();
    });
}

void GaugePop::_set(int mode, const Points& values, const Points& pending) {
    showLayout();
    _mode = mode;
    gaugeAddPoint = pending;
    // Replaces the gauge of an earlier showing, so no movement is carried over.
    gauge.emplace(clip("_in.gauge"));
    gauge->_init(mode, values, true);
    showValue(kKano);
    showValue(kGal);
    clip("_in.kano_side").gotoAndStop(mode);
    for (const int charaNo : {kKano, kGal}) board(charaNo).gotoAndStop(1);
    board(kGal).setVisible(mode == kBothWomen);
    // Stays hidden until the Done step, so the dialog can't be closed by it in the middle of a
    // count.
    child("close_btn").hide();
    setAd("_in.ad_dummy");
}

void GaugePop::_open() {
    PopUp::_open();
    clip("_in").gotoAndPlay(2);
    playSound(SeRegister::SE_KAIHI);
}

void GaugePop::call_opened() {
    PopUp::call_opened();
    dispStat = Step::Begin;
    dispCnt = 0;
}

void GaugePop::call_closed() {
    PopUp::call_closed();
    scene.call_closedGaugePop();
}

void GaugePop::play_loop() {
    PopUp::play_loop();
    if (!isOpened()) return;
    // The gauge moves before the step is worked out, so the number written below belongs to this
    // frame.
    gauge->play_loop();
    dispStat = nextStep();
}

// Returns the step for the next frame and does the work of the present one. In mode 2, pending
// points {5, 0} go Begin, StartKano, CountKano until the gauge rests, StartGal, Pause, Done.
GaugePop::Step GaugePop::nextStep() {
    switch (dispStat) {
        case Step::Begin: return gaugeAddPoint[0] != 0 ? Step::StartKano : Step::StartGal;
        case Step::StartKano: return startCount(kKano) ? Step::CountKano : Step::StartGal;
        case Step::CountKano: return keepCounting(kKano) ? Step::CountKano : Step::StartGal;
        // In mode 1 the second woman's points are skipped even if there are some.
        case Step::StartGal: return _mode == kBothWomen && startCount(kGal) ? Step::CountGal : Step::Pause;
        case Step::CountGal: return keepCounting(kGal) ? Step::CountGal : Step::Pause;
        // dispCnt is not reset between steps; call_opened clears it for each showing.
        case Step::Pause: return ++dispCnt <= kPauseFrames ? Step::Pause : Step::Done;
        case Step::Done: child("close_btn").show();
    }
    return Step::Done;
}

bool GaugePop::startCount(int charaNo) {
    // Character numbers count from 1, the arrays from 0.
    const int points = gaugeAddPoint[charaNo - 1];
    if (points == 0) return false;
    dispPointEff(charaNo, points);
    gauge->addPoint(charaNo, points);
    return true;
}

// Writes the number before asking whether the gauge moves, so the final value is shown in the
// frame where it comes to rest.
bool GaugePop::keepCounting(int charaNo) {
    showValue(charaNo);
    return gauge->_isMoving();
}

void GaugePop::dispPointEff(int charaNo, int points) {
    const char* mood = points < 0 ? "FRAME_DOWN" : "FRAME_UP";
    board(charaNo).gotoAndStop(mood);
    Clip& badge = clip(charaNo == kKano ? "_in.kano_side.point1" : "_in.point2");
    // A negative number brings its own sign: 5 reads "+5", -3 reads "-3".
    badge.text("_in.point_text").setText((points < 0 ? "" : "+") + std::to_string(points));
    badge.clip("_in").gotoAndStop(mood);
    badge.gotoAndPlay(2);
}

platform::Clip& GaugePop::board(int charaNo) const {
    return clip(charaNo == kKano ? "_in.kano_side.kano_board" : "_in.gal_board");
}

void GaugePop::showValue(int charaNo) {
    board(charaNo).text("per_text").setText(std::to_string(gauge->pointArray[charaNo - 1]) + "%");
}

} // namespace dialogs
