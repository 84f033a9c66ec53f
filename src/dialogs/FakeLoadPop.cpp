/*
 * Drives a pretended load from the frame loop. Once the dialog has opened, the state goes from
 * Counting through Finished to Idle, and the close button obeys taps in Idle. Random steps raise
 * gaugePoint, while shownPoint_ follows it and decides the frame on show.
 */
#include "dialogs/FakeLoadPop.h"

#include <cmath>

#include "app/Main.h"
#include "app/common/MyUtil.h"
#include "engine/GameScene.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

namespace {

constexpr double kDimmedAlpha = 0.2;
constexpr int kFirstProgressFrame = 2;
// The share of the way to the load that what is shown covers in a frame.
constexpr double kGlide = 0.25;

} // namespace

FakeLoadPop::FakeLoadPop(app::Main& main, engine::GameScene& scene)
    : AdPopUp(main, main.ad_450_375, "dialogs/FakeLoadPop", 0.5, 0.5, FADE_TYPE_ALL), scene(scene) {}

void FakeLoadPop::_init() {
    child("close_btn").moveBy(0, -main.stdY / 2.0);
    onTapWhileOpen("close_btn", [this] {
        // The button is dimmed but still present during the load, so the tap itself has to be
        // refused.
        if (gaugeStat != Load::Idle) return;
        playSound(SeRegister::SE_CLICK);
        scene.closeFakeLoadPop();
    });
}

void FakeLoadPop::_open() {
    showLayout();
    setAd();
    PopUp::_open();
    child("close_btn").setAlpha(kDimmedAlpha);
    load_anime.hide();
    Clip& idiom = clip("idiom");
    idiom.gotoAndStop(app::MyUtil::xGetRandom(1, idiom.totalFrames()));
}

void FakeLoadPop::call_opened() {
    PopUp::call_opened();
    startAd();
    gaugeStat = Load::Counting;
    gaugePoint = 0;
    shownPoint_ = 0;
    load_anime.show();
    showProgress();
}

// Maps 0..GAUGE_POINT_MAX onto the progress frames. With the label at frame 103, last is 102, and
// 150 of 300 points give 2 + 0.5 * 100 = frame 52.
void FakeLoadPop::showProgress() {
    const int last = FRAME_COMPLETE - 1;
    const double share = shownPoint_ / GAUGE_POINT_MAX;
    load_anime.gotoAndStop(kFirstProgressFrame +
                           static_cast<int>(std::lround(share * (last - kFirstProgressFrame))));
}

void FakeLoadPop::play_loop() {
    PopUp::play_loop();
    if (gaugeStat == Load::Counting) {
        // A product of two draws stalls and spurts as a real load does.
        const int stride = app::MyUtil::xGetRandom(0, 5);
        gaugePoint += stride * app::MyUtil::xGetRandom(0, 2);
        // Landing exactly on the maximum does not finish the load; a later draw must pass it.
        if (gaugePoint > GAUGE_POINT_MAX) {
            gaugePoint = GAUGE_POINT_MAX;
            gaugeStat = Load::Finished;
        }
        // From 0 towards 40 this shows 10, then 17.5 if the gauge stalls.
        shownPoint_ += (gaugePoint - shownPoint_) * kGlide;
        showProgress();
    } else if (gaugeStat == Load::Finished) {
        // The glide may still lag behind the full gauge, so the animation jumps to its complete
        // frame.
        gaugeStat = Load::Idle;
        load_anime.gotoAndStop(FRAME_COMPLETE);
        child("close_btn").setAlpha(1);
    }
}

} // namespace dialogs
