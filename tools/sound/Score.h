#pragma once

#include <map>
#include <string>

#include "Figure.h"
#include "Programs.h"
#include "Source.h"

namespace studio {

// A piece of music as it is to be played: every voice with all its notes, once through the form.
struct Score {
    struct Voice {
        double level; // In decibels against the other voices, whatever the instrument's own loudness.
        double pan;
        int octave;   // Added to written notes.
        double touch; // A factor on the velocities: softer is also darker.
        Hands hands;
        Notes notes;
    };

    double tempo = 0;   // Quarter notes to the minute.
    double length = 0;  // In quarter notes.
    double swing = 0.5; // The share of a quarter note that its first eighth takes.
    double roomSeconds = 1.5;
    double roomLevel = -10;
    std::map<std::string, Voice> voices; // By the name of the instrument.
    // Where a written note leans on a beat a semitone above a tone of its chord: a slip, unless it is meant.
    std::vector<std::string> clashes;
};

Score readScore(const std::filesystem::path& file, const Programs& programs);

} // namespace studio
