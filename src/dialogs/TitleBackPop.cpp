#include "dialogs/TitleBackPop.h"

#include "app/Main.h"
#include "engine/GameScene.h"
#include "platform/display/TextField.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

TitleBackPop::TitleBackPop(app::Main& main, engine::GameScene& scene)
    : AdPopUp(main, main.ad_300_250, "dialogs/TitleBackPop", 0.5, 0.5, FADE_TYPE_ALL), scene(scene) {}

void TitleBackPop::_init() {
    onTap("yes_btn", [this] {
        playSound(SeRegister::SE_SELECT);
        stopAd();
        main.moveScene(app::Main::SCENE_TITLE);
    });
    for (const char* refusal : {"no_btn", "haikei"}) {
        onTap(refusal, [this] {
            playSound(SeRegister::SE_CLICK);
            scene.closeTitleBackPop();
        });
    }
}

void TitleBackPop::_set(int playMode) {
    const bool replaying = playMode == engine::GameScene::PLAYMODE_REPLAY;
    text("_text").setText(replaying ? "再生を終了しますか？" : "ホーム画面へ戻りますか？");
    child("save_note").setVisible(!replaying);
}

void TitleBackPop::_open() {
    showLayout();
    PopUp::_open();
    setAd();
    startAd();
}

} // namespace dialogs
