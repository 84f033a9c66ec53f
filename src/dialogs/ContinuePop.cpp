/*
 * Stages the end-of-chapter card: opening picks a random look and prepares the ad, the opened
 * callback starts logo and ad, and the timeline's "complete" cue reveals the button that asks the
 * scene to close.
 */
#include "dialogs/ContinuePop.h"

#include "app/Main.h"
#include "app/common/MyUtil.h"
#include "engine/GameScene.h"

namespace dialogs {

ContinuePop::ContinuePop(app::Main& main, engine::GameScene& scene)
    : AdPopUp(main, main.ad_450_375, "dialogs/ContinuePop", 3, 1, FADE_TYPE_ALL), scene(scene) {
    onCue("complete", [this] { call_disp_comp(); });
}

void ContinuePop::_init() {
    child("close_btn").moveBy(0, -main.stdY / 2.0);
    onTapWhileOpen("close_btn", [this] { scene.closeContinuePop(); });
}

void ContinuePop::_open() {
    PopUp::_open();
    clip("continue_logo").gotoAndStop(1);
    // Hidden again here, because the cue of an earlier showing may have left it visible.
    child("close_btn").hide();
    gotoAndStop(app::MyUtil::xGetRandom(1, totalFrames()));
    setAd();
}

void ContinuePop::call_opened() {
    PopUp::call_opened();
    clip("continue_logo").gotoAndPlay(2);
    startAd();
}

void ContinuePop::call_disp_comp() {
    child("close_btn").show();
}

} // namespace dialogs
