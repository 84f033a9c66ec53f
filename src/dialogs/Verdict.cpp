/*
 * Applies the outcome of a timed question to the scene, with the damage alone telling a hit from a
 * miss.
 */
#include "dialogs/Verdict.h"

#include "app/Main.h"
#include "engine/GameScene.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

namespace {

constexpr int kShakePixels = 5;
constexpr double kShakeSeconds = 0.3;

} // namespace

void reportVerdict(app::Main& main, engine::GameScene& scene, int branch, int damage) {
    if (damage != 0) scene.startVibration(kShakePixels, kShakeSeconds);
    main.seMaster.playSound(damage != 0 ? SeRegister::SE_LIMQ_BEST : SeRegister::SE_LIMQ_BAD);
    scene.setSelectNo(branch);
    scene.damageAtGauge(damage);
    // Comes last, so that the branch and the gauge are up to date when the story moves on.
    scene.toNext();
}

} // namespace dialogs
