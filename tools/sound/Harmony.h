#pragma once

#include <string>
#include <vector>

namespace studio {

// A chord symbol such as `F#m7/A`, and the stretch of quarter notes that it governs.
struct Chord {
    double start;
    double end;
    int root; // Pitch classes, from C = 0.
    int bass;
    std::vector<int> tones; // Semitones above the root: the third, the fifth, then the rest.

    // The tones in close position, from the bottom. Since all chords are fitted into the one octave round the
    // centre, each voice moves by the smallest step from chord to chord.
    std::vector<int> voicing(int centre) const;
};

// The lowest pitch of that class that is not below the floor.
int pitchFrom(int floor, int pitchClass);

// The chords of a passage, bar by bar.
class Harmony {
public:
    // Bars are parted by `|`; the symbols of a bar share it evenly, and `-` holds the one before.
    void append(const std::string& bars, double barLength);

    double length() const { return chords_.empty() ? 0 : chords_.back().end; }
    // Past the end it begins again.
    const Chord& at(double time) const;

private:
    std::vector<Chord> chords_;
};

} // namespace studio
