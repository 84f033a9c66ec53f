/*
 * Counts the story's timed effects in frames. The start methods turn seconds into frames and set a
 * countdown going; stepTimers then moves all four on together. The end of the sleep or the zoom
 * calls the scene's toNext, while a running zoom or vibration shifts the picture holder or the
 * scene.
 */
#include "engine/scene/StoryTimers.h"

#include <algorithm>

#include "app/Main.h"
#include "app/common/MyUtil.h"
#include "engine/GameScene.h"

namespace engine {
namespace {

using Step = Countdown::Step;

constexpr std::string_view kPictureHolder = "section_outer";

int framesOf(double seconds) {
    return static_cast<int>(app::Main::FRAME_RATE * seconds);
}

} // namespace

void StoryTimers::startSleep(double seconds) {
    sleep_.start(framesOf(seconds));
}

void StoryTimers::startZoomUp(int x, int y, double seconds, double scale) {
    const int frames = framesOf(seconds);
    const int percent = static_cast<int>(scale * 100);
    zoom_.start(frames);
    zoomCentre_ = {static_cast<double>(x), static_cast<double>(y)};
    // Spreads the growth evenly: a scale of 2 over 20 frames gives (200 - 100) / 100 / 20 = 0.05 a
    // frame. The max avoids dividing by zero when the time is shorter than a frame.
    zoomPerFrame_ = (percent - 100) / 100.0 / std::max(frames, 1);
}

void StoryTimers::resetZoom() {
    platform::Node& holder = scene_.child(kPictureHolder);
    holder.setScale(1);
    holder.setPosition({0, 0});
}

void StoryTimers::startVibration(int amplitude, double seconds) {
    vibration_.start(framesOf(seconds));
    amplitude_ = amplitude;
    scene_.setPosition({0, 0});
}

void StoryTimers::startPhoneSleep(double seconds) {
    phoneSleep_.start(framesOf(seconds));
}

void StoryTimers::stepTimers() {
    if (sleep_.step() == Step::Ended) scene_.toNext();
    loop_zoomUp();
    loop_vibration();
    phoneSleep_.step();
}

void StoryTimers::loop_zoomUp() {
    const Step step = zoom_.step();
    if (step == Step::Ended) scene_.toNext();
    if (step != Step::Running) return;
    platform::Node& holder = scene_.child(kPictureHolder);
    holder.setScale(holder.scaleX() + zoomPerFrame_);
    // Growing alone would push the zoom centre away from the origin, so the holder moves back in
    // proportion and that point stays still.
    holder.moveBy(-zoomPerFrame_ * zoomCentre_.x, -zoomPerFrame_ * zoomCentre_.y);
}

void StoryTimers::loop_vibration() {
    const Step step = vibration_.step();
    if (step == Step::Ended) scene_.setPosition({0, 0});
    if (step != Step::Running) return;
    // Each offset replaces the last one, so the shaking does not drift.
    scene_.setX(app::MyUtil::xGetRandom(-amplitude_, amplitude_));
    scene_.setY(app::MyUtil::xGetRandom(-amplitude_, amplitude_));
}

} // namespace engine
