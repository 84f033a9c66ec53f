#pragma once

#include "engine/scene/Countdown.h"
#include "engine/scene/ScenePart.h"
#include "platform/Geometry.h"

namespace engine {

// The story's four timers: a page's wait, the zoom into the picture, the shaking of the screen and the pause
// after the phone closes. The end of a wait or of a zoom advances the story.
class StoryTimers : ScenePart {
public:
    using ScenePart::ScenePart;

    void startSleep(double seconds);
    void startZoomUp(int x, int y, double seconds = 1, double scale = 2);
    void resetZoom();
    void startVibration(int amplitude, double seconds = 1);
    void startPhoneSleep(double seconds);

    // Whether the story may not advance yet.
    bool isStoryHeld() const { return sleep_.running() || phoneSleep_.running() || zoom_.running(); }

protected:
    bool timersRefuseTaps() const { return sleep_.running() || zoom_.running() || vibration_.running(); }
    bool isPhoneAsleep() const { return phoneSleep_.running(); }
    void stepTimers();

private:
    void loop_zoomUp();
    void loop_vibration();

    Countdown sleep_;
    Countdown zoom_;
    Countdown vibration_;
    Countdown phoneSleep_;
    platform::Point zoomCentre_;
    double zoomPerFrame_ = 0;
    int amplitude_ = 0;
};

} // namespace engine
