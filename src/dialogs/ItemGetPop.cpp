/*
 * Shows a received item: the animation and sound start after opening, and its "complete" cue arms
 * the press that asks the scene to close.
 */
#include "dialogs/ItemGetPop.h"

#include "engine/GameScene.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

ItemGetPop::ItemGetPop(app::Main& main, engine::GameScene& scene)
    : PopUp(main, "dialogs/ItemGetPop", 0, 0.5, FADE_TYPE_ALL), scene(scene) {
    onCue("complete", [this] { compFlg = true; });
}

void ItemGetPop::_init() {
    onPress(kWholeDialog, [this] {
        if (!compFlg) return;
        // Disarms the press, so a second one can't ask to close again.
        compFlg = false;
        scene.closeItemGetPop();
    });
}

void ItemGetPop::_set(int itemNo) {
    clip("_in._icon").gotoAndStop(itemNo + 1);
}

void ItemGetPop::call_opened() {
    PopUp::call_opened();
    gotoAndPlay(2);
    playSound(SeRegister::SE_ITEM_GET);
}

} // namespace dialogs
