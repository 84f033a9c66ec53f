#pragma once

#include <string>
#include <vector>

namespace studio {

// Times are in quarter notes.
struct Note {
    double start;
    double length;
    int pitch;
    double velocity;
};

using Notes = std::vector<Note>;

struct Instrument {
    int program; // General MIDI, from 0.
    int lowest;
    int highest;
    double lateness = 0; // The seconds that a note takes to speak, by which it is begun early.
    bool drumKit = false;
};

// The notes of a standard MIDI file as abc2midi writes it.
Notes readMidi(const std::string& bytes);
// A file that plays the notes and then waits for them to die away.
std::string writeMidi(const Notes& notes, const Instrument& instrument, double tempo);

} // namespace studio
