/*
 * Drives one sound on the mixer. Each start goes through playFrom, which first stops whatever this
 * object still plays, so it holds at most one channel. An open channel and a stored pause position
 * exclude each other, because _stop clears both.
 */
#include "sound/system/MySound.h"

#include <algorithm>

namespace sound {

MySound::MySound(platform::AudioOut& audio, std::string librarySound, double startTime, int loops,
                 double volume)
    : audio_(audio),
      librarySound_(std::move(librarySound)),
      startTime(startTime),
      loops(std::max(loops, 1)),
      defVol(std::min(volume, platform::AudioOut::kMaxGain)) {}

void MySound::_stop() {
    if (soundChannel) audio_.stop(*soundChannel);
    soundChannel.reset();
    chudan_position.reset();
}

void MySound::_chudan() {
    if (!soundChannel) return;
    const auto position = static_cast<int>(audio_.positionMs(*soundChannel));
    // The position is read before this call, which gives up the channel, and stored after it,
    // since _stop clears it.
    _stop();
    chudan_position = position;
}

void MySound::_rePlay() {
    if (chudan_position) playFrom(*chudan_position);
}

void MySound::setMuted(bool muted) {
    offFlg = muted;
    if (soundChannel) audio_.setGain(*soundChannel, gain());
}

// With loops at 3 the mixer gets 2 repeats, which begin at startTime even when the first pass
// begins elsewhere.
void MySound::playFrom(double positionMs) {
    _stop();
    // The mixer does the repeats: waiting for a completion would leave a gap in the music.
    const platform::Playback playback{.sound = librarySound_,
                                      .startMs = positionMs,
                                      .gain = gain(),
                                      .repeats = loops - 1,
                                      .repeatFromMs = startTime};
    soundChannel = audio_.play(playback, [this] { soundChannel.reset(); });
}

} // namespace sound
