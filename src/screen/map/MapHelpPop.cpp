/*
 * Wires the close button: a tap while the popup is open plays the click and asks the owning scene
 * to close it.
 */
#include "screen/map/MapHelpPop.h"

#include "dialogs/DialogScene.h"
#include "sound/SeRegister.h"

namespace screen {

MapHelpPop::MapHelpPop(app::Main& main, dialogs::DialogScene& scene)
    : PopUp(main, "screen/map/MapHelpPop", 0.5, 0.5), scene(scene) {}

void MapHelpPop::_init() {
    onTapWhileOpen("close_btn", [this] {
        playSound(sound::SeRegister::SE_CLICK);
        scene.closeMapHelpPop();
    });
}

} // namespace screen
