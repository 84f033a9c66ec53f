/*
 * Plays the fail sound as it opens and, once call_opened runs, asks the scene to close it without
 * waiting for a tap.
 */
#include "dialogs/ATTimeoutPop.h"

#include "engine/GameScene.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

// It opens over 1 second and closes over 3.
ATTimeoutPop::ATTimeoutPop(app::Main& main, engine::GameScene& scene)
    : PopUp(main, "dialogs/ATTimeoutPop", 1, 3, FADE_TYPE_CANCEL), scene(scene) {
    letGoAsItCloses(); // the story's line shows through its long closing
}

void ATTimeoutPop::_open() {
    PopUp::_open();
    gotoAndPlay(2);
    playSound(SeRegister::SE_AT_FAIL);
}

void ATTimeoutPop::call_opened() {
    PopUp::call_opened();
    scene.closeATTimeoutPop();
}

} // namespace dialogs
