/*
 * Closes the gauge page through the scene and hands back the mode set by _set(), so the scene can
 * tell tutorial from help.
 */
#include "dialogs/Tuto1Pop.h"

#include "engine/GameScene.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

Tuto1Pop::Tuto1Pop(app::Main& main, engine::GameScene& scene)
    : PopUp(main, "dialogs/Tuto1Pop", 0.5, 0.5), scene(scene) {}

void Tuto1Pop::_init() {
    onPress("close_btn", [this] {
        if (!isOpened()) return;
        scene.closeTuto1Pop(helpFlg);
        playSound(SeRegister::SE_CLICK);
    });
}

} // namespace dialogs
