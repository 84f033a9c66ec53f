#include "dialogs/StartPop.h"

#include "engine/GameScene.h"

namespace dialogs {

StartPop::StartPop(app::Main& main, engine::GameScene& scene)
    : PopUp(main, "dialogs/StartPop", 2, 2, FADE_TYPE_CLOSE), scene(scene) {}

void StartPop::_init() {
    onPress(kWholeDialog, [this] {
        if (!isOpened() || currentFrame() != FRAME_WAIT) return;
        gotoAndPlay(currentFrame() + 1);
        scene.closeStartPop();
    });
}

void StartPop::_open() {
    PopUp::_open();
    gotoAndPlay(2);
}

} // namespace dialogs
