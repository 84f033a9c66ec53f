#pragma once

#include "screen/Stat.h"
#include "screen/phone/Smapho.h"

namespace screen {

// The player's phone, which rises over the story's picture and sinks away again. It takes no input: the story
// drives the messenger inside it, whether the phone is up or not.
class PhonePop {
public:
    static constexpr int ANIMECNT_MAX = 9;

    PhonePop(platform::Clip& clip, app::PlayState& state, sound::SeMaster& seMaster);

    void _open();
    void _close();
    void play_loop();
    // Also while it is closing.
    bool _isActive() const { return stat != STAT_CLOSED; }

    platform::Clip& clip;
    Smapho smapho;

private:
    void park();

    const int FRAME_OPEN = clip.frameOf("FRAME_OPEN");
    const int FRAME_CLOSE = clip.frameOf("FRAME_CLOSE");
    Stat stat = STAT_CLOSED;
    int animeCnt = 0;
};

} // namespace screen
