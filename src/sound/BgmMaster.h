#pragma once

namespace app {
class MyFileObject;
}

namespace sound {

class SoundMaster;

// How the game asks for music: by track number, 1 to 31, or 0 for silence.
class BgmMaster {
public:
    BgmMaster(SoundMaster& registry, app::MyFileObject& store) : registry_(registry), store_(store) {}

    // A request for the current number does nothing. Every switch is immediate, whatever fades are asked for.
    void setMainSound(int number, double fadeOutSec = 0, double fadeInSec = 0);
    // Writes the settings to disk.
    void soundSet();
    // Continues the track where the app was paused.
    void soundRestart();

private:
    SoundMaster& registry_;
    app::MyFileObject& store_;
    int mainSoundFlg = 0;
};

} // namespace sound
