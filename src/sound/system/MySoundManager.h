#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "sound/system/MySound.h"

namespace sound {

// The rules of playback over two registries of named sounds: one track at a time, which a repeated request
// leaves alone, and at most five effects, each restarted by a repeated request. Unknown names are ignored.
// While the app is paused every call but the two that pause is dropped.
class MySoundManager {
public:
    // `chudanFlg` is the app's pause flag, which is read at each call.
    MySoundManager(platform::AudioOut& audio, const bool& chudanFlg) : audio_(audio), paused_(chudanFlg) {}

    void playBGM(std::string_view name);
    void stopBGM();
    void chudanBGM();
    void rePlayBGM();
    void volOffBGM() { setMuted(mySoundBGMArr, true); }
    void volOnBGM() { setMuted(mySoundBGMArr, false); }

    void playSE(std::string_view name);
    void stopSE(std::string_view name);
    void stopSEAll();
    void chudanSEAll();
    void rePlaySEAll();
    void volOffSE() { setMuted(mySoundSEArr, true); }
    void volOnSE() { setMuted(mySoundSEArr, false); }

protected:
    void addBGM(const std::string& name, std::string librarySound, double startMs, int loops, double volume);
    void addSE(const std::string& name, std::string librarySound, double startMs, int loops, double volume);

private:
    using Registry = std::map<std::string, MySound, std::less<>>;
    static constexpr std::size_t cacheSEMax = 5;

    // Null for an unknown name, and for every name while the app is paused.
    MySound* available(Registry& registry, std::string_view name) const;
    void setMuted(Registry& registry, bool muted);

    platform::AudioOut& audio_;
    const bool& paused_;
    Registry mySoundBGMArr;
    Registry mySoundSEArr;
    MySound* nowBGM = nullptr;
    std::vector<MySound*> cacheSEArray; // The effects started and not stopped since, oldest start first.
};

} // namespace sound
