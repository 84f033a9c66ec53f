#pragma once

#include "sound/system/MySoundManager.h"

namespace app {
class MyFileObject;
}

namespace sound {

// The app's one sound registry: a sound manager that knows every effect and track of the catalogue and starts
// out with the saved mute settings.
class SoundMaster : public MySoundManager {
public:
    // The keys of the mute settings in the main store: 1 is muted.
    static constexpr const char* kMusicMutedKey = "soundNgBGM";
    static constexpr const char* kEffectsMutedKey = "soundNgSE";

    SoundMaster(platform::AudioOut& audio, const bool& chudanFlg, const app::MyFileObject& store);

    // Mutes or unmutes as the store says now.
    void applyMuteSettings();

private:
    const app::MyFileObject& store_;
};

} // namespace sound
