#pragma once

#include <deque>

#include "platform/host/DesktopHost.h"
#include "player/Player.h"

namespace bench {

void print(const std::string& name, double value);

// Playing on from a section for some time.
struct Stint {
    int sectionNo;
    double seconds;
};

// Takes the game through its heaviest stretches, tapping three times a second, then lets it rest on a line
// and in the background, and quits. Scene changes are measured along with the rest.
class Tour {
public:
    // With no stints it takes its own.
    Tour(platform::DesktopHost& host, app::Main& main, std::vector<Stint> stints);

    void report();

private:
    struct Leg {
        double seconds;
        std::function<void()> begin;
        bool taps = false;
        bool title = false;
    };

    void nextLeg();
    void onFrame(const platform::DesktopHost::FrameReport& frame);
    void showTitle();
    void playFrom(int sectionNo);
    void fillHistory();
    void addRest();

    platform::Platform& platform_;
    app::Main& main_;
    std::optional<autoplay::Player> player_;
    std::deque<Leg> legs_;
    platform::Connection framed_;
    platform::Connection tapping_;
    platform::Connection legEnd_;
    platform::Connection sceneChange_;
    platform::Connection skip_;
    std::vector<double> workMs_;
    int lateFrames_ = 0;
    bool atTitle_ = false;
    double titleMs_ = 0; // the heaviest frame of work on the title, once it has come in
    bool resting_ = false;
    double restCpu_ = 0; // seconds when the rest began
    double restWall_ = 0;
    double idleCpu_ = 0; // percent of a core
    double pausedCpu_ = 0;
};

} // namespace bench
