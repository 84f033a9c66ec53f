/*
 * Plays the badge's animation and sends it back at its "repeat" cue.
 */
#include "screen/SaveBadge.h"

namespace screen {
namespace {

constexpr int kRepeats = 2;

} // namespace

SaveBadge::SaveBadge(platform::Clip& clip)
    : clip(clip), FRAME_START(clip.frameOf("FRAME_START")), FRAME_REPEAT(clip.frameOf("FRAME_REPEAT")) {
    clip.onCue("repeat", [this] {
        // After two jumps back the cue is ignored, so the repeated stretch plays three times in
        // all before the clip runs on. play resets the count.
        if (cnt >= kRepeats) return;
        ++cnt;
        this->clip.gotoAndPlay(FRAME_REPEAT);
    });
}

void SaveBadge::play() {
    cnt = 0;
    clip.gotoAndPlay(FRAME_START);
}

} // namespace screen
