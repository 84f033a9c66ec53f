#include "dialogs/TPPop.h"

#include "engine/GameScene.h"
#include "platform/display/TextField.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

TPPop::TPPop(app::Main& main, engine::GameScene& scene)
    : PopUp(main, "dialogs/TPPop", 3.5, 3, FADE_TYPE_CANCEL), scene(scene) {
    onCue("decided", [this] { playSound(SeRegister::SE_TP2); });
}

void TPPop::_init() {
    for (const int side : {0, 1}) {
        onTapWhileOpen("tap" + std::to_string(side), [this, side] {
            selectNo = side;
            playSound(SeRegister::SE_SELECT);
            scene.closeTpPop();
        });
    }
}

void TPPop::_set(std::string_view title, std::span<const std::string_view> texts) {
    text("qText_mc._text").setText(std::string(title));
    text("select_mc0.select_text").setText(std::string(texts[0]));
    text("select_mc1.select_text").setText(std::string(texts[1]));
}

void TPPop::_open() {
    PopUp::_open();
    selectNo = -1;
    showTapAreas(false);
    gotoAndPlay(2);
    playSound(SeRegister::SE_WARNING);
}

void TPPop::call_opened() {
    PopUp::call_opened();
    showTapAreas(true);
}

void TPPop::_close() {
    PopUp::_close();
    scene.setSelectNo(selectNo);
    gotoAndPlay(selectNo == 0 ? "FRAME_LEFT" : "FRAME_RIGHT");
}

void TPPop::call_closed() {
    PopUp::call_closed();
    scene.call_tpPopClosed();
}

void TPPop::showTapAreas(bool shown) {
    child("tap0").setVisible(shown);
    child("tap1").setVisible(shown);
}

} // namespace dialogs
