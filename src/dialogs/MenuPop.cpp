#include "dialogs/MenuPop.h"

#include "app/Main.h"
#include "engine/GameScene.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

MenuPop::MenuPop(app::Main& main, engine::GameScene& scene)
    : AdPopUp(main, main.ad_450_375, "dialogs/MenuPop", 0.5, 0.5, FADE_TYPE_ALL), scene(scene) {}

void MenuPop::_init() {
    const auto button = [this](std::string_view name, Action action) {
        onTap(name, [this, action = std::move(action)] {
            playSound(SeRegister::SE_CLICK);
            action();
        });
    };
    button("close_btn", [this] { scene.closeMenuPop(); });
    button("home_btn", [this] { scene.openTitleBackPop(); });
    button("log_btn", [this] { scene.openLogPop(); });
    button("setting_btn", [this] { scene.openSettingPop(); });
}

void MenuPop::_open() {
    showLayout();
    setAd();
    PopUp::_open();
}

void MenuPop::call_opened() {
    PopUp::call_opened();
    startAd();
}

} // namespace dialogs
