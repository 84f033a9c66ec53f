#pragma once

#include "Score.h"
#include "sound/Catalogue.h"

namespace studio {

// Plays and mixes a score into the file of a track: a lead-in as long as its offset, then one seamless loop,
// at the level that its volume factor brings to that of all music.
Audio renderTrack(const Score& score, const sound::Track& track, const Programs& programs);

} // namespace studio
