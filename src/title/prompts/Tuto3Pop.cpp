/*
 * Closes on its button, through onPress because onButton would click even for a press ignored
 * before opening.
 */
#include "title/prompts/Tuto3Pop.h"

#include "sound/SeRegister.h"
#include "title/TitleScene.h"

namespace title {

void Tuto3Pop::_init() {
    onPress("close_btn", [this] {
        if (!isOpened()) return;
        scene.closeTuto3Pop();
        playSound(sound::SeRegister::SE_CLICK);
    });
}

} // namespace title
