/*
 * Reads chord symbols into a timeline of chords and finds the pitches to play them at. Appended
 * bars follow on from the current end, and each chord keeps its start, its end, its root and bass
 * as pitch classes, and its tones as distances from the root. Pitches are settled only when asked
 * for, by moving each class into the octave above a given floor.
 */
#include "Harmony.h"

#include <algorithm>
#include <map>
#include <regex>

#include "Source.h"

namespace studio {
namespace {

// The richer chords leave their root to the bass.
// clang-format off
const std::map<std::string, std::vector<int>> kQualities = {
    {"", {4, 7, 0}},        {"m", {3, 7, 0}},        {"dim", {3, 6, 0}},       {"aug", {4, 8, 0}},
    {"sus", {5, 7, 0}},     {"6", {4, 7, 9, 0}},     {"m6", {3, 7, 9, 0}},     {"7", {4, 7, 10, 0}},
    {"m7", {3, 7, 10, 0}},  {"maj7", {4, 7, 11}},    {"mmaj7", {3, 7, 11}},    {"m7b5", {3, 6, 10, 0}},
    {"dim7", {3, 6, 9, 0}}, {"7sus", {5, 7, 10, 0}}, {"add9", {4, 7, 2, 0}},   {"9", {4, 7, 10, 2}},
    {"m9", {3, 7, 10, 2}},  {"maj9", {4, 7, 11, 2}}, {"7b9", {4, 7, 10, 1}},
};
// clang-format on

int pitchClassOf(const std::string& name) {
    // The spaces stand for the black keys, so a letter's position is its pitch class: E is 4, F is
    // 5.
    const int natural = static_cast<int>(std::string("C D EF G A B").find(name[0]));
    // Adding 12 keeps C flat from going negative: 0 + 12 - 1 gives 11.
    return (natural + 12 + name.ends_with('#') - name.ends_with('b')) % 12;
}

Chord parseChord(const std::string& symbol, double start, double end) {
    static const std::regex kSymbol("([A-G][#b]?)([^/]*)(?:/([A-G][#b]?))?");
    std::smatch parts;
    if (!std::regex_match(symbol, parts, kSymbol) || !kQualities.contains(parts[2])) {
        throw std::runtime_error("there is no chord '" + symbol + "'");
    }
    // Without a slash the root is also the bass. Am7/G has root 9 and bass 7.
    return {start, end, pitchClassOf(parts[1]), pitchClassOf(parts[parts[3].matched ? 3 : 1]),
            kQualities.at(parts[2])};
}

} // namespace

int pitchFrom(int floor, int pitchClass) {
    // Gives the lowest pitch of that class at or above the floor. The remainder of a negative
    // number is negative, hence the second one: from 40, class 0 gives -4, then 8, so 48.
    return floor + ((pitchClass - floor) % 12 + 12) % 12;
}

std::vector<int> Chord::voicing(int centre) const {
    std::vector<int> pitches;
    for (const int tone : tones) pitches.push_back(pitchFrom(centre - 6, root + tone));
    // Wrapping into the octave from centre - 6 disturbs the order, and callers count tones from
    // the lowest. C major round 60 becomes 55, 60, 64.
    std::ranges::sort(pitches);
    return pitches;
}

void Harmony::append(const std::string& bars, double barLength) {
    for (const std::string& bar : split(bars, '|')) {
        const std::vector<std::string> symbols = splitWords(bar);
        for (const std::string& symbol : symbols) {
            const double end = length() + barLength / symbols.size();
            // A `-` holds the last chord, even one from an earlier call. With no chord yet it goes
            // to the parser, which throws.
            if (symbol == "-" && !chords_.empty()) {
                chords_.back().end = end;
            } else {
                chords_.push_back(parseChord(symbol, length(), end));
            }
        }
    }
}

const Chord& Harmony::at(double time) const {
    constexpr double kRounding = 1e-6;
    const auto found =
        std::ranges::find_if(chords_, [&](const Chord& chord) { return time + kRounding < chord.end; });
    // A time at or past the end gives the first chord, as in a loop, so there must be at least
    // one. The rounding lets a time just short of a change count as the new chord.
    return found == chords_.end() ? chords_.front() : *found;
}

} // namespace studio
