/*
 * Plays the gauge animation with sounds tied to cues on its timeline. The scene sets the values
 * first, the timeline starts once the dialog has opened, and the "complete" cue asks the scene to
 * close it.
 */
#include "dialogs/GaugeEffPop.h"

#include "app/Main.h"
#include "engine/GameScene.h"
#include "screen/CharaGauge.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

GaugeEffPop::GaugeEffPop(app::Main& main, engine::GameScene& scene)
    : PopUp(main, "dialogs/GaugeEffPop", 0, 3.5, FADE_TYPE_CLOSE), scene(scene) {
    onCue("beat", [this] { playSound(SeRegister::SE_GAUGE_EFF1); });
    onCue("crash", [this] { playSound(SeRegister::SE_GAUGE_EFF2); });
    onCue("complete", [this] { call_disp_comp(); });
}

void GaugeEffPop::_set(const std::array<int, 2>& values) {
    // The cast keeps the fraction: whole-number division would give 0 below GAUGE_MAX.
    const double full = static_cast<double>(values[0]) / app::Main::GAUGE_MAX;
    // The gauge exists twice in the animation, and both copies must show the same height.
    for (const char* gauge : {"_in.gauge", "eff_mc.gauge"}) {
        clip(gauge).child("_in1").setHeight(full * screen::CharaGauge::GAUGE_HEIGHT);
        clip(gauge).child("text1_mc").hide();
    }
}

void GaugeEffPop::call_opened() {
    PopUp::call_opened();
    gotoAndPlay(2);
}

void GaugeEffPop::call_disp_comp() {
    scene.closeGaugeEffPop();
}

} // namespace dialogs
