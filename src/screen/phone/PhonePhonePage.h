#pragma once

#include "platform/display/Clip.h"

namespace sound {
class SeMaster;
}

namespace screen {

// ZAVO's call screen, with the ringing and the click of each state of a call.
class PhonePhonePage {
public:
    enum CallStat { STAT_DEFAULT, STAT_CALLTO, STAT_TALK, STAT_END, STAT_CALLFROM };

    PhonePhonePage(platform::Clip& clip, sound::SeMaster& seMaster);

    void _open() { clip_.show(); }
    void _close();
    void setChara(int charaNo) { clip_.clip("icon").gotoAndStop(charaNo); }
    // A call that the player ends himself ends in silence.
    void setPhoneStat(int dispStat, bool actionOreFlg = false);

private:
    void stopSounds();

    platform::Clip& clip_;
    sound::SeMaster& seMaster;
};

} // namespace screen
