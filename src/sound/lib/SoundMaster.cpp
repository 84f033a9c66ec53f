/*
 * Fills the sound manager from the catalogue at construction and then applies the saved mute
 * settings, with effects and music switched separately.
 */
#include "sound/lib/SoundMaster.h"

#include "app/MyFileObject.h"
#include "sound/Catalogue.h"

namespace sound {
namespace {

constexpr int kTrackLoops = 30000; // Longer than anyone plays.

} // namespace

SoundMaster::SoundMaster(platform::AudioOut& audio, const bool& chudanFlg, const app::MyFileObject& store)
    : MySoundManager(audio, chudanFlg), store_(store) {
    // Effects start at 0 and run once.
    for (const Effect& effect : effects()) addSE(effect.id, effect.librarySound, 0, 1, effect.volume);
    for (const Track& track : tracks()) {
        addBGM(trackName(track.number), track.librarySound(), track.startMs, kTrackLoops, track.volume);
    }
    // Comes after the registration, so the saved settings meet the complete set of sounds.
    applyMuteSettings();
}

void SoundMaster::applyMuteSettings() {
    // Only a stored 1 mutes.
    store_.data.get(kEffectsMutedKey).toInt() == 1 ? volOffSE() : volOnSE();
    store_.data.get(kMusicMutedKey).toInt() == 1 ? volOffBGM() : volOnBGM();
}

} // namespace sound
