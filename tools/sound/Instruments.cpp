/*
 * Turns the instrument and drum names of scores and recipes into MIDI numbers, and throws for a
 * name that is unknown or a pitch that is out of range. Two constant tables hold the data: one
 * gives an instrument its program, its lowest and highest pitch and, for some, a lateness or the
 * mark of a drum kit; the other gives a drum its pitch. The range check finds its instrument by
 * the same lookup that callers use, so a numbered player is held to the range of the plain
 * instrument.
 */
#include "Instruments.h"

#include <map>
#include <stdexcept>

namespace studio {
namespace {

// clang-format off
const std::map<std::string, Instrument> kInstruments = {
    {"piano", {0, 24, 103}},                 {"honkytonk", {3, 28, 96}},
    {"epiano", {4, 28, 96}},                 {"clavinet", {7, 36, 84}},
    {"celesta", {8, 53, 108}},               {"glockenspiel", {9, 67, 108}},
    {"musicbox", {10, 55, 103}},             {"vibraphone", {11, 53, 91}},
    {"marimba", {12, 36, 96}},               {"xylophone", {13, 60, 108}},
    {"chimes", {14, 53, 84}},                {"organ", {16, 36, 96}},
    {"harmonium", {20, 36, 89}},             {"accordion", {21, 48, 93}},
    {"harmonica", {22, 57, 91}},             {"bandoneon", {23, 45, 91}},
    {"nylon", {24, 40, 84}},                 {"steel", {25, 40, 84}},
    {"jazzguitar", {26, 40, 86}},            {"cleanguitar", {27, 40, 86}},
    {"mutedguitar", {28, 40, 79}},           {"upright", {32, 28, 62}},
    {"bass", {33, 28, 62}},                  {"fretless", {35, 28, 64}},
    {"slap", {36, 28, 62}},                  {"synthbass", {38, 28, 62}},
    {"cello", {42, 36, 76, 0.06}},           {"contrabass", {43, 28, 57, 0.03}},
    {"tremolo", {44, 36, 96, 0.04}},         {"pizzicato", {45, 31, 91}},
    {"harp", {46, 28, 103}},                 {"timpani", {47, 36, 57}},
    {"strings", {48, 28, 96, 0.025}},        {"slowstrings", {49, 28, 96, 0.12}},
    {"choir", {52, 45, 84, 0.04}},           {"voices", {53, 48, 84}},
    {"orchestra", {55, 43, 79}},             {"trumpet", {56, 54, 86}},
    {"trombone", {57, 40, 74, 0.03}},        {"tuba", {58, 28, 60}},
    {"mutedtrumpet", {59, 54, 84}},          {"horn", {60, 41, 77}},
    {"brass", {61, 41, 86}},                 {"altosax", {65, 49, 82}},
    {"tenorsax", {66, 44, 76}},              {"oboe", {68, 58, 89}},
    {"coranglais", {69, 52, 81}},            {"bassoon", {70, 34, 72}},
    {"clarinet", {71, 50, 89}},              {"piccolo", {72, 74, 103}},
    {"flute", {73, 60, 96, 0.035}},          {"recorder", {74, 60, 96}},
    {"whistle", {78, 60, 96, 0.02}},         {"ocarina", {79, 60, 91}},
    {"square", {80, 48, 96}},                {"pad", {89, 36, 84, 0.12}},
    {"kalimba", {108, 53, 91}},              {"taiko", {116, 30, 72}},
    {"drums", {0, 27, 87, 0, true}},         {"brushes", {40, 27, 87, 0, true}},
};

// Each pitch must lie within the range of the two kits above, 27 to 87, or checkRange refuses the
// notes of that drum.
const std::map<std::string, int> kDrums = {
    {"kick", 36},       {"rim", 37},        {"snare", 38},      {"clap", 39},       {"swirl", 40},
    {"hat", 42},        {"pedal", 44},      {"tom", 45},        {"openhat", 46},    {"crash", 49},
    {"ride", 51},       {"tambourine", 54}, {"conga", 63},      {"shaker", 70},     {"claves", 75},
    {"block", 76},      {"lowblock", 77},   {"triangle", 81},   {"sleighbell", 83},
};
// clang-format on

} // namespace

Instrument findInstrument(const std::string& name) {
    // The name is cut at its first digit, so `flute2` is looked up as `flute`. Without a digit the
    // search gives npos and the whole name is kept; a name that begins with a digit is cut to
    // nothing and is not found.
    const auto found = kInstruments.find(name.substr(0, name.find_first_of("0123456789")));
    if (found == kInstruments.end()) throw std::runtime_error("there is no instrument '" + name + "'");
    return found->second;
}

int findDrum(const std::string& name) {
    if (!kDrums.contains(name)) throw std::runtime_error("there is no drum '" + name + "'");
    return kDrums.at(name);
}

// Throws at the first note that does not fit. An unknown instrument throws even when there are no
// notes.
void checkRange(const Notes& notes, const std::string& instrumentName) {
    const Instrument instrument = findInstrument(instrumentName);
    for (const Note& note : notes) {
        // Both bounds are playable: for `flute`, 60 and 96 pass while 59 and 97 do not.
        if (note.pitch >= instrument.lowest && note.pitch <= instrument.highest) continue;
        throw std::runtime_error("pitch " + std::to_string(note.pitch) + " is out of range for " +
                                 instrumentName);
    }
}

} // namespace studio
