/*
 * Each call of play rolls separate dice for a change of mood, a pause or return, and a move of the
 * finger, so one frame may see several of them. All the dice, points and shuffles draw from one
 * generator, so a draw added or moved changes the rest of a seeded run. The finger's place and
 * whether it is down outlast the call, which joins a press to its later drags and release.
 */
#include "player/Monkey.h"

#include <algorithm>
#include <utility>

#include "platform/host/HeadlessHost.h"

namespace autoplay {
namespace {

using platform::Node;
using platform::Point;
using platform::Pointer;

constexpr unsigned kFramesPerMood = 600;
// Half of the draws give 1, an action on every frame; 100 gives a stretch with hardly any.
constexpr unsigned kTempos[] = {1, 1, 1, 2, 5, 100}; // Frames from one action to the next.
constexpr unsigned kFramesPerPause = 400;
constexpr unsigned kFramesPaused = 10;
constexpr unsigned kPausesPerLongAbsence = 20;
constexpr double kLongAbsenceMillis = 60 * 60 * 1000;
constexpr unsigned kPressesPerDrag = 5;
constexpr unsigned kActionsPerScroll = 20;

// A hidden clip is left out with everything inside it, while an unnamed one is still searched.
void gatherNamed(const platform::Clip& clip, std::vector<const Node*>& nodes) {
    for (const Node* child : clip.children()) {
        if (!child->visible() || !child->present()) continue;
        if (!child->name().empty()) nodes.push_back(child);
        if (const auto* inner = dynamic_cast<const platform::Clip*>(child)) gatherNamed(*inner, nodes);
    }
}

} // namespace

void Monkey::play() {
    if (oneIn(kFramesPerMood)) changeMood();
    if (oneIn(paused_ ? kFramesPaused : kFramesPerPause)) {
        // The clock jumps while the app is still paused, so whatever hears the return finds the
        // hour already gone.
        if (paused_ && oneIn(kPausesPerLongAbsence)) host_.clock.advance(kLongAbsenceMillis);
        setPaused(!paused_);
    }
    if (oneIn(framesPerAction_)) useFinger();
}

void Monkey::letGo() {
    setPaused(false);
    release();
}

void Monkey::changeMood() {
    framesPerAction_ = kTempos[random_() % std::size(kTempos)];
    aiming_ = oneIn(2);
}

void Monkey::useFinger() {
    if (oneIn(kActionsPerScroll)) {
        const double notches = oneIn(2) ? 3 : -3;
        host_.platform.stage.dispatch({.type = Pointer::Wheel, .position = finger_, .wheel = notches});
    } else if (!pressed_) {
        finger_ = aiming_ ? onSomething() : anywhere();
        pressed_ = true;
        host_.press(finger_);
        // One press in five stays down, for later actions to drag or lift.
        if (!oneIn(kPressesPerDrag)) release();
    } else if (oneIn(2)) {
        finger_ = anywhere();
        host_.move(finger_);
    } else {
        release();
    }
}

Point Monkey::anywhere() {
    const platform::Rect& screen = host_.platform.stage.visibleArea();
    std::uniform_real_distribution<double> part;
    return {screen.x + part(random_) * screen.width, screen.y + part(random_) * screen.height};
}

// Whatever the code listens to has a name, so a small button is as likely as a large one.
Point Monkey::onSomething() {
    const platform::Stage& stage = host_.platform.stage;
    std::vector<const Node*> nodes;
    gatherNamed(stage.root(), nodes);
    // The first node in shuffled order that can be hit wins, so a node's size has no say.
    std::ranges::shuffle(nodes, random_);
    for (const Node* node : nodes) {
        const Point middle = node->stageBounds().centre();
        if (stage.visibleArea().contains(middle) && node->contains(stage.hitTest(middle))) return middle;
    }
    return anywhere();
}

void Monkey::setPaused(bool paused) {
    // Only a real change is signalled, so letGo may be called in either state.
    if (std::exchange(paused_, paused) == paused) return;
    (paused ? host_.platform.deactivated : host_.platform.activated).emit();
}

void Monkey::release() {
    if (std::exchange(pressed_, false)) host_.release(finger_);
}

} // namespace autoplay
