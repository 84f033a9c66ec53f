/*
 * Turns track numbers into registered names for SoundMaster and remembers the last number, so that
 * asking again does not start the track over.
 */
#include "sound/BgmMaster.h"

#include "app/MyFileObject.h"
#include "sound/Catalogue.h"
#include "sound/lib/SoundMaster.h"

namespace sound {

void BgmMaster::setMainSound(int number, double /*fadeOutSec*/, double /*fadeInSec*/) {
    if (number == mainSoundFlg) return;
    mainSoundFlg = number;
    number == 0 ? registry_.stopBGM() : registry_.playBGM(trackName(number));
}

void BgmMaster::soundSet() {
    store_.flush();
}

void BgmMaster::soundRestart() {
    registry_.rePlayBGM();
}

} // namespace sound
