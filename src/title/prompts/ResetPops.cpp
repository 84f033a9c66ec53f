#include "title/prompts/ResetPops.h"

#include "sound/SeRegister.h"
#include "title/TitleScene.h"

namespace title {

using sound::SeRegister;

void ResetPop::_init() {
    onButton("yes_btn", [this] {
        scene.openResetKakuninPop();
        scene.closeResetPop();
    });
    onButton("no_btn", [this] {
        playSound(SeRegister::SE_POP_CLOSE);
        scene.closeResetPop();
    });
}

void ResetKakuninPop::_init() {
    onButton("yes_btn", [this] {
        scene.openResetKakunin2Pop();
        scene.closeResetKakuninPop();
    });
    onButton("no_btn", [this] {
        playSound(SeRegister::SE_POP_CLOSE);
        scene.closeResetKakuninPop();
    });
}

void ResetKakunin2Pop::_init() {
    onButton("yes_btn", SeRegister::SE_SELECT, [this] {
        scene.closeResetKakunin2Pop();
        scene.resetGameData();
        scene._restart();
    });
    onButton("no_btn", [this] {
        playSound(SeRegister::SE_POP_CLOSE);
        scene.closeResetKakunin2Pop();
    });
}

} // namespace title
