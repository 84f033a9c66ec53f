#pragma once

#include <string_view>

#include "sound/SeRegister.h"

namespace app {
class MyFileObject;
}

namespace sound {

class SoundMaster;

// How the game asks for sound effects: by the ids of SeRegister.
class SeMaster {
public:
    SeMaster(SoundMaster& registry, app::MyFileObject& store) : registry_(registry), store_(store) {}

    // Plays the effect once from its beginning, whatever the two flags ask for.
    void playSound(std::string_view id, bool loopFlg = false, bool singleMode = false);
    void stopSound(std::string_view id);
    void stopAllSound();
    // Writes the settings to disk.
    void soundSet();
    // Continues the effects where the app was paused.
    void soundRestart();

private:
    SoundMaster& registry_;
    app::MyFileObject& store_;
};

} // namespace sound
