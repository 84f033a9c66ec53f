/*
 * Lets the close button ask the scene to close the dialog, and adds a sound to the opened step.
 */
#include "title/prompts/DataReleasePop.h"

#include "sound/SeRegister.h"
#include "title/TitleScene.h"

namespace title {

void DataReleasePop::_init() {
    onButton("close_btn", [this] { scene.closeDataReleasePop(); });
}

void DataReleasePop::call_opened() {
    Prompt::call_opened();
    playSound(sound::SeRegister::SE_ITEM_GET);
}

} // namespace title
