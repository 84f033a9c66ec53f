/*
 * Lets the close button of the item page, while that page counts as opened, hand the closing over
 * to the scene.
 */
#include "dialogs/Tuto2Pop.h"

#include "engine/GameScene.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

Tuto2Pop::Tuto2Pop(app::Main& main, engine::GameScene& scene)
    : PopUp(main, "dialogs/Tuto2Pop", 0.5, 0.5), scene(scene) {}

void Tuto2Pop::_init() {
    onPress("close_btn", [this] {
        if (!isOpened()) return;
        scene.closeTuto2Pop();
        playSound(SeRegister::SE_CLICK);
    });
}

} // namespace dialogs
