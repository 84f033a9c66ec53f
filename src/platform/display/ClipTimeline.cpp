// A clip's timeline: frames, tweens and frame scripts.
#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/display/Clip.h"
#include "platform/display/ClipSpec.h"

namespace platform {

int Clip::totalFrames() const {
    return design_->frames;
}

int Clip::frameOf(std::string_view label) const {
    const auto found = design_->labels.find(label);
    if (found == design_->labels.end()) missing(label);
    return found->second;
}

// The playing state is set before the script runs, so that a stop in the script has the last word.
// Already being on the frame ends the call early, which also keeps a script that jumps to its own
// frame from running itself without end.
void Clip::go(int frame, bool playing) {
    setPlaying(playing);
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_) return;
    showFrame(frame);
    runDueScript();
}

// Only marks the script as due. go() and rewind() run it at once, while advance() leaves it to
// whoever receives the list of entered clips.
void Clip::showFrame(int frame) {
    frame_ = frame;
    scriptDue_ = true;
    for (const auto& [placement, node] : placed_) {
        // exchange gives the old presence, so this holds only for a child that was absent and now
        // is there; one that stays keeps its own frame.
        const bool arrives = !std::exchange(node->present_, placement->presentOn(frame)) && node->present_;
        if (arrives && node->asClip()) node->asClip()->rewind();
        if (arrives) wake(); // it may bring a child that plays
        for (const auto& [property, track] : placement->tracks) {
            const int index = static_cast<int>(property);
            // Once code has set a property, the tween no longer touches it.
            if (!node->setByCode_[index]) node->values_[index] = track.at(frame);
        }
    }
}

// Children present now are rewound here, and those that frame 1 brings back are rewound by
// showFrame(). Unlike go(), this runs the script of frame 1 even if the clip is on it already.
void Clip::rewind() {
    for (const auto& [placement, node] : placed_) {
        if (node->present_ && node->asClip()) node->asClip()->rewind();
    }
    setPlaying(true);
    showFrame(1);
    runDueScript();
}

void Clip::advance(std::vector<Clip*>& entered) {
    if (still_ || (stillWhileHidden_ && !visible())) return;
    // Children first, so that one that arrives on the new frame starts on its own frame 1.
    bool still = true;
    for (Clip* child : childClips_) {
        if (!child->present_) continue;
        child->advance(entered);
        still = still && child->still_;
    }
    // Nothing moves in this clip itself, so it stands still if its present children do. An absent
    // child does not count; showFrame() wakes the clip when one arrives.
    if (!playing_ || totalFrames() == 1) {
        still_ = still;
        return;
    }
    // The last frame wraps to the first: of 12 frames, 5 leads to 6, and 12 % 12 + 1 is 1.
    showFrame(frame_ % totalFrames() + 1);
    entered.push_back(this);
}

void Clip::setPlaying(bool playing) {
    playing_ = playing;
    if (playing) wake();
}

// The parents need it too, as advance() turns back at the first still clip and would not reach
// this one.
void Clip::wake() {
    // Most of the tree stands still, and the tick passes over it until something here may move again.
    for (Clip* clip = this; clip; clip = clip->parent()) clip->still_ = false;
}

void Clip::runDueScript() {
    // The flag is cleared before the steps run, so a script runs once per entry. A goto among the
    // steps runs the target's script in full, and then the remaining steps here go on.
    if (!std::exchange(scriptDue_, false)) return;
    const auto script = design_->scripts.find(frame_);
    if (script == design_->scripts.end()) return;
    for (const ScriptStep& step : script->second) run(step);
}

void Clip::run(const ScriptStep& step) {
    using enum ScriptStep::Verb;
    // An empty operand means this clip. A child's name is not checked when the file is read, so an
    // unknown one throws here, when the step runs.
    switch (step.verb) {
        case Stop:
        case Play: (step.operand.empty() ? *this : clip(step.operand)).setPlaying(step.verb == Play); break;
        case Show:
        case Hide: (step.operand.empty() ? *this : child(step.operand)).setVisible(step.verb == Show); break;
        case Goto:
        case Hold: go(step.frame, step.verb == Goto); break;
        case Pass: setMouseEnabled(false); break;
        case Call: cue(step.operand); break;
    }
}

std::vector<std::string> Clip::unansweredCues() const {
    std::vector<std::string> unanswered;
    const auto answered = [this](const std::string& name) {
        // Looks outwards just as cue() does, so both agree on what is answered.
        for (const Clip* clip = this; clip; clip = clip->parent()) {
            if (clip->cues_.contains(name)) return true;
        }
        return false;
    };
    for (const auto& [frame, steps] : design_->scripts) {
        for (const ScriptStep& step : steps) {
            if (step.verb == ScriptStep::Verb::Call && !answered(step.operand)) {
                unanswered.push_back("clips/" + symbol() + ".yaml calls \"" + step.operand + "\" on frame " +
                                     std::to_string(frame) + ", which nothing answers");
            }
        }
    }
    for (const Clip* child : childClips_)
        std::ranges::move(child->unansweredCues(), std::back_inserter(unanswered));
    return unanswered;
}

// The nearest clip that knows the name answers, and those further out are not asked. With no
// handler at all the call does nothing.
void Clip::cue(const std::string& name) {
    for (Clip* clip = this; clip; clip = clip->parent()) {
        if (const auto found = clip->cues_.find(name); found != clip->cues_.end()) {
            const auto handler = found->second; // it may replace itself
            handler();
            return;
        }
    }
}

} // namespace platform
