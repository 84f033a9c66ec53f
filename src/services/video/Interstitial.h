#pragma once

#include <cstdint>

#include "platform/Signal.h"

namespace app {
class Main;
}
namespace platform {
class Clip;
}

namespace services {

class VideoRewardsPlus;

// The break for a video ad in a change to a game scene. An overlay arrives above the loading clip, waits, asks
// for the video, waits again and leaves. New players are spared: it takes a quarter of an hour of play, or
// two endings.
class Interstitial {
public:
    Interstitial(app::Main& main, VideoRewardsPlus& videoRewards);

    // Starts the break if one is due.
    void interLoadPlay();
    bool isPlaying() const { return static_cast<bool>(step_); }

private:
    enum class Phase { Arriving, BeforeVideo, AfterVideo };

    bool checkInterConditions();
    void addPlayTime();
    bool hasTwoEndings();
    void cm_loop();
    void release();

    app::Main& main_;
    VideoRewardsPlus& videoRewards_;
    platform::Clip* interLoadMC = nullptr;
    platform::Connection step_;
    Phase cmStat = Phase::Arriving;
    int cmCnt = 0;
    bool _joken = false;    // Two endings were reached, even if the data has been reset since.
    double interTimeNum;    // The play time of all runs, in milliseconds.
    std::int64_t kidouTime; // Up to when it has been counted.
};

} // namespace services
