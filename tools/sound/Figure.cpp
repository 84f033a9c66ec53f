/*
 * Turns short text patterns into notes. Both players first have the pattern laid out as timed
 * steps over the whole passage, with ties joined and rests dropped. For a figure, each step is
 * then cut at the chord changes, and its signs are looked up as pitches in the chord that sounds
 * at that moment. A drum keeps one pitch, and its sign sets only the velocity.
 */
#include "Figure.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Source.h"

namespace studio {
namespace {

constexpr double kOnBeat = 82, kOffBeat = 73;

struct Step {
    double start;
    double length;
    std::string signs;
};

// Lays the bars of a pattern end to end, over and over, and joins each `-` to the step before it.
std::vector<Step> layOut(const std::string& pattern, double passageLength, double barLength) {
    const std::vector<std::string> bars = split(pattern, '|');
    if (bars.empty()) throw std::runtime_error("the pattern is empty");
    std::vector<Step> steps;
    // The passage is rounded to whole bars, so the last step can run past its end.
    for (long bar = 0; bar < std::lround(passageLength / barLength); ++bar) {
        const std::vector<std::string> words = splitWords(bars[bar % bars.size()]);
        const double length = barLength / words.size();
        // Steps must last whole twelfths of a time unit: a bar of 4 takes 16 steps but not 5. An
        // empty bar fails too, since the remainder by zero is not a number and so differs from 0.
        if (std::fmod(barLength * 12, words.size()) != 0) {
            throw std::runtime_error(std::to_string(words.size()) + " steps do not fit a bar");
        }
        for (std::size_t i = 0; i < words.size(); ++i) {
            // The step before may lie in the previous bar, so a tie can cross the bar line.
            if (words[i] == "-" && !steps.empty()) {
                steps.back().length += length;
            } else {
                steps.push_back({bar * barLength + i * length, length, words[i]});
            }
        }
    }
    // Rests go only now, so that a `-` after a rest lengthens the rest and not the note before it.
    std::erase_if(steps, [](const Step& step) { return step.signs == "."; });
    return steps;
}

std::vector<int> pitchesOf(char sign, const Chord& chord, const Chord& next, const Hands& hands) {
    const std::vector<int> voicing = chord.voicing(hands.centre);
    const int bass = pitchFrom(hands.floor, chord.bass);
    // Over an inversion the root takes the place of whichever tone is in the bass.
    const auto aboveBass = [&](int tone) {
        // For C over E with a floor of 36 the bass is 40. The third falls on 40 as well, so the
        // root at 48 is played instead.
        const int pitch = pitchFrom(bass, chord.root + tone);
        return pitch == bass ? pitchFrom(bass, chord.root) : pitch;
    };
    switch (sign) {
        case '*': return voicing;
        case 'R': return {bass};
        case 'O': return {bass + 12};
        case 'T': return {aboveBass(chord.tones[0])};
        case 'F': return {aboveBass(chord.tones[1])};
        // Moves the tone into the octave from three semitones below the floor, so it may lie under
        // the bass. For G with a floor of 36, `F` gives 50 and `f` gives 38, below the bass at 43.
        case 'f': return {pitchFrom(hands.floor - 3, aboveBass(chord.tones[1]))};
        // Leads into the next chord from a semitone below its bass, which can be one below the
        // floor.
        case '>': return {pitchFrom(hands.floor, next.bass) - 1};
    }
    if (sign < '1' || sign > '9')
        throw std::runtime_error(std::string("a figure has no sign '") + sign + "'");
    // Digits count up the voicing and go on an octave higher: with three tones, `5` is the second
    // tone plus 12.
    const std::div_t place = std::div(sign - '1', static_cast<int>(voicing.size()));
    return {voicing[place.rem] + 12 * place.quot};
}

} // namespace

Notes playFigure(const std::string& figure, const Harmony& harmony, double barLength, const Hands& hands) {
    constexpr double kShortest = 0.01;
    Notes notes;
    for (const Step& step : layOut(figure, harmony.length(), barLength)) {
        const double end = std::min(step.start + step.length, harmony.length());
        // A step that is held across a change of chord is struck again.
        for (double start = step.start; start < end - kShortest; start = harmony.at(start).end) {
            const Chord& chord = harmony.at(start);
            // A ringing note lasts to the end of its chord even when its step is shorter.
            // Otherwise it stops at whichever comes first, the step's end or the chord's.
            const double length = (hands.ring ? chord.end : std::min(end, chord.end)) - start;
            const double velocity = start == std::floor(start) ? kOnBeat : kOffBeat;
            for (const char sign : step.signs) {
                // After the last chord, at() gives the first one, so a `>` there leads back to the
                // start.
                for (const int pitch : pitchesOf(sign, chord, harmony.at(chord.end), hands)) {
                    notes.push_back({start, length, pitch, velocity});
                }
            }
        }
    }
    return notes;
}

Notes playDrum(int pitch, const std::string& strokes, double passageLength, double barLength) {
    static const std::map<std::string, double> kStrokes = {{"X", 108}, {"x", 84}, {"o", 58}};
    std::string spaced;
    // Strokes are written without gaps, so each is made a word of its own for layOut.
    for (const char stroke : strokes) spaced += {stroke, ' '};
    Notes notes;
    for (const Step& step : layOut(spaced, passageLength, barLength)) {
        if (!kStrokes.contains(step.signs))
            throw std::runtime_error("a drum has no stroke '" + step.signs + "'");
        notes.push_back({step.start, step.length, pitch, kStrokes.at(step.signs)});
    }
    return notes;
}

} // namespace studio
