/*
 * Plays its clip from frame 2 on opening, hands a tap anywhere to the scene, and lets the clip run
 * on when it is closed.
 */
#include "dialogs/ATStartPop.h"

#include "engine/GameScene.h"

namespace dialogs {

ATStartPop::ATStartPop(app::Main& main, engine::GameScene& scene)
    : PopUp(main, "dialogs/ATStartPop", 0.7, 0.4, FADE_TYPE_CANCEL), scene(scene) {}

void ATStartPop::_init() {
    onTapWhileOpen(kWholeDialog, [this] { scene.closeATStartPop(); });
}

void ATStartPop::_open() {
    PopUp::_open();
    gotoAndPlay(2);
}

void ATStartPop::_close() {
    PopUp::_close();
    play();
}

} // namespace dialogs
