/*
 * Forwards effect requests to the shared SoundMaster by id and keeps no state of its own about
 * what is playing; only soundSet goes to the store instead.
 */
#include "sound/SeMaster.h"

#include "app/MyFileObject.h"
#include "sound/lib/SoundMaster.h"

namespace sound {

void SeMaster::playSound(std::string_view id, bool /*loopFlg*/, bool /*singleMode*/) {
    registry_.playSE(id);
}

void SeMaster::stopSound(std::string_view id) {
    registry_.stopSE(id);
}

void SeMaster::stopAllSound() {
    registry_.stopSEAll();
}

void SeMaster::soundSet() {
    store_.flush();
}

void SeMaster::soundRestart() {
    registry_.rePlaySEAll();
}

} // namespace sound
