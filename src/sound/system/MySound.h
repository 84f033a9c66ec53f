#pragma once

#include <optional>

#include "platform/audio/AudioOut.h"

namespace sound {

// One registered sound, which is idle, playing or paused. It holds a channel only while it plays. Muted, it
// runs on at volume 0, so that it is heard from where it has got to when the mute is lifted.
class MySound {
public:
    // One start plays the sound `loops` times, each from `startTime` (in milliseconds).
    MySound(platform::AudioOut& audio, std::string librarySound, double startTime, int loops, double volume);
    ~MySound() { _stop(); }
    MySound(const MySound&) = delete;
    MySound& operator=(const MySound&) = delete;

    void _play() { playFrom(startTime); }
    void _stop();
    void _chudan();
    void _rePlay();
    void setMuted(bool muted);

private:
    void playFrom(double positionMs);
    double gain() const { return offFlg ? 0 : defVol; }

    platform::AudioOut& audio_;
    std::string librarySound_;
    double startTime;
    int loops;
    double defVol;
    bool offFlg = false;
    std::optional<platform::AudioOut::Channel> soundChannel; // While playing.
    std::optional<int> chudan_position;                      // While paused, in milliseconds.
};

} // namespace sound
