#pragma once

#include <string>

#include "Harmony.h"
#include "Midi.h"

// Accompaniments: a rhythm of a bar or a few, kept up through a passage (docs/sound.md has the signs).
namespace studio {

// Where and how a player takes the chords.
struct Hands {
    int centre; // Of the voicings.
    int floor;  // Of the bass notes.
    bool ring;  // Whether notes sound on until the chord changes.
};

Notes playFigure(const std::string& figure, const Harmony& harmony, double barLength, const Hands& hands);
Notes playDrum(int pitch, const std::string& strokes, double passageLength, double barLength);

} // namespace studio
