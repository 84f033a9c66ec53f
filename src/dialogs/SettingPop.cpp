#include "dialogs/SettingPop.h"

#include "app/Main.h"
#include "sound/SeRegister.h"
#include "sound/lib/SoundMaster.h"

namespace dialogs {

using sound::SeRegister;

namespace {

using sound::SoundMaster;

constexpr int kSlowestText = 0;
constexpr int kFastestText = 2;

} // namespace

SettingPop::SettingPop(app::Main& main, DialogScene& scene)
    : PopUp(main, "dialogs/SettingPop", 0.5, 0.5), scene(scene) {}

void SettingPop::_init() {
    const auto button = [this](std::string_view name, Action action) {
        onTap(name, [this, action = std::move(action)] {
            playSound(SeRegister::SE_CLICK);
            action();
            redraw();
        });
    };
    button("bgm_btn", [this] {
        toggleMute(SoundMaster::kMusicMutedKey);
        main.bgmMaster.soundSet();
    });
    button("se_btn", [this] {
        toggleMute(SoundMaster::kEffectsMutedKey);
        main.seMaster.soundSet();
    });
    // Each of these two is hidden at its limit.
    button("late_btn", [this] { changeTextSpeed(-1); });
    button("fast_btn", [this] { changeTextSpeed(1); });
    button("loadOption_btn", [this] { main.saveLoadOptionNG(!main.loadOptionNGFlg); });
    button("jisha_btn", [this] { main.openAppWall(); });
    button("close_btn", [this] { scene.closeSettingPop(); });
}

void SettingPop::_open() {
    PopUp::_open();
    redraw();
}

bool SettingPop::muted(const char* key) const {
    return main.so_main.data.get(key).toInt() == 1;
}

void SettingPop::toggleMute(const char* key) {
    main.so_main.data.set(key, muted(key) ? 0 : 1);
    main.soundMaster.applyMuteSettings();
}

void SettingPop::changeTextSpeed(int step) {
    main.textSpeed += step;
    main.setTextSpeed();
}

void SettingPop::redraw() {
    clip("bgm_btn").gotoAndStop(muted(SoundMaster::kMusicMutedKey) ? 2 : 1);
    clip("se_btn").gotoAndStop(muted(SoundMaster::kEffectsMutedKey) ? 2 : 1);
    clip("textSpeed_btn").gotoAndStop(main.textSpeed + 1);
    child("late_btn").setVisible(main.textSpeed > kSlowestText);
    child("fast_btn").setVisible(main.textSpeed < kFastestText);
    clip("loadOption_btn").gotoAndStop(main.loadOptionNGFlg ? 2 : 1);
}

} // namespace dialogs
