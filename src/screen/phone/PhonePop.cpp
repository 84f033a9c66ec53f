/*
 * Raises and lowers the phone one frame per play_loop call. _open and _close only set the state
 * and restart the counter; play_loop then steps the frames and ends in the opened or the parked
 * state.
 */
#include "screen/phone/PhonePop.h"

namespace screen {
namespace {

constexpr int kClosedFrame = 1;
constexpr int kOpenFrame = 10;
constexpr double kParkedX = 5000;

} // namespace

PhonePop::PhonePop(platform::Clip& clip, app::PlayState& state, sound::SeMaster& seMaster)
    : clip(clip), smapho(clip.clip("smapho_mc"), state, seMaster) {
    clip.ignoreInput();
    park();
}

void PhonePop::_open() {
    if (isUp(stat)) return;
    stat = STAT_OPENING;
    animeCnt = 0;
    clip.setX(0);
    smapho._open();
}

void PhonePop::_close() {
    if (!isUp(stat)) return;
    stat = STAT_CLOSING;
    animeCnt = 0;
}

void PhonePop::play_loop() {
    const bool opening = stat == STAT_OPENING;
    if (opening || stat == STAT_CLOSING) {
        // Counts 1 to 8 show the start frame up to start + 7; the ninth call ends the move.
        if (++animeCnt < ANIMECNT_MAX) {
            if (opening) clip.show();
            clip.gotoAndStop((opening ? FRAME_OPEN : FRAME_CLOSE) + animeCnt - 1);
        } else if (opening) {
            stat = STAT_OPENED;
            clip.gotoAndStop(kOpenFrame);
        } else {
            park();
        }
    }
    smapho.play_loop();
}

void PhonePop::park() {
    stat = STAT_CLOSED;
    clip.gotoAndStop(kClosedFrame);
    // _open only restores x; the clip shows again with the first opening step in play_loop.
    clip.hide();
    clip.setX(kParkedX);
}

} // namespace screen
