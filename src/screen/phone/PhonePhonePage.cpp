/*
 * Shows the frame for a state of a call and plays the sound that belongs to it. Each change of
 * state and each close first silences all three phone sounds, so a looped ring cannot run on into
 * the next state.
 */
#include "screen/phone/PhonePhonePage.h"

#include "sound/SeMaster.h"

namespace screen {

using sound::SeRegister;

PhonePhonePage::PhonePhonePage(platform::Clip& clip, sound::SeMaster& seMaster)
    : clip_(clip), seMaster(seMaster) {
    clip.hide();
}

void PhonePhonePage::_close() {
    clip_.hide();
    stopSounds();
}

void PhonePhonePage::setPhoneStat(int dispStat, bool actionOreFlg) {
    stopSounds();
    // States count from 0 and frames from 1, so STAT_END (3) shows frame 4.
    clip_.gotoAndStop(dispStat + 1);
    if (dispStat == STAT_CALLFROM) seMaster.playSound(SeRegister::SE_PHONE_CALLFROM, true, true);
    if (dispStat == STAT_CALLTO) seMaster.playSound(SeRegister::SE_PHONE_CALLTO, true, true);
    if (dispStat == STAT_END && !actionOreFlg) seMaster.playSound(SeRegister::SE_PHONE_CUT);
}

void PhonePhonePage::stopSounds() {
    seMaster.stopSound(SeRegister::SE_PHONE_CUT);
    seMaster.stopSound(SeRegister::SE_PHONE_CALLFROM);
    seMaster.stopSound(SeRegister::SE_PHONE_CALLTO);
}

} // namespace screen
