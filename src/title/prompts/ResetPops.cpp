/*
 * Chains three dialogs: a yes opens the next question and closes its own, until the last one wipes
 * the data and restarts. A no only closes the dialog it is on.
 */
#include "title/prompts/ResetPops.h"

#include "sound/SeRegister.h"
#include "title/TitleScene.h"

namespace title {

using sound::SeRegister;

// The handler keeps the view, not a copy of the name, so the characters behind `sound` must live
// as long as the button does.
void ResetQuestion::onYes(std::string_view sound, Action action) {
    onPress("yes_btn", [this, sound, action = std::move(action)] {
        if (!_isActive()) return;
        playSound(sound);
        action();
    });
}

void ResetQuestion::onNo(Action close) {
    onPress("no_btn", [this, close = std::move(close)] {
        if (!_isActive()) return;
        playSound(SeRegister::SE_CLICK);
        playSound(SeRegister::SE_POP_CLOSE);
        close();
    });
}

void ResetPop::_init() {
    onYes(SeRegister::SE_CLICK, [this] {
        scene.openResetKakuninPop();
        scene.closeResetPop();
    });
    onNo([this] { scene.closeResetPop(); });
}

void ResetKakuninPop::_init() {
    onYes(SeRegister::SE_CLICK, [this] {
        scene.openResetKakunin2Pop();
        scene.closeResetKakuninPop();
    });
    onNo([this] { scene.closeResetKakuninPop(); });
}

void ResetKakunin2Pop::_init() {
    onYes(SeRegister::SE_SELECT, [this] {
        scene.closeResetKakunin2Pop();
        scene.resetGameData();
        scene._restart();
    });
    onNo([this] { scene.closeResetKakunin2Pop(); });
}

} // namespace title
