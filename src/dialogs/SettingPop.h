#pragma once

#include "dialogs/DialogScene.h"
#include "dialogs/PopUp.h"

namespace dialogs {

// The settings: music, effects, text speed and whether a map jump asks first. Each change is saved at once.
class SettingPop : public PopUp {
public:
    SettingPop(app::Main& main, DialogScene& scene);

    void _init() override;
    void _open() override;

private:
    bool muted(const char* key) const;
    void toggleMute(const char* key);
    void changeTextSpeed(int step);
    void redraw();

    DialogScene& scene;
};

} // namespace dialogs
