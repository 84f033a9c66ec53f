/*
 * Converts between lists of notes and the bytes of a MIDI file with a single track. Reading walks
 * the events in order, turning ticks into quarter notes and pairing the start of a note with its
 * end. Writing gathers events sorted by tick, then stores each with its distance from the one
 * before.
 */
#include "Midi.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace studio {
namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kNoteOff = 0x80, kNoteOn = 0x90, kProgram = 0xC0, kPressure = 0xD0, kMeta = 0xFF;
constexpr int kTempo = 0x51, kEndOfTrack = 0x2F;
constexpr int kDrumChannel = 9;
constexpr std::size_t kFirstEvent = 22; // After the headers of the file and of its only track.

std::string bytesOf(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

// The highest byte comes first: 480 in two bytes is 01 E0.
std::string bigEndian(long value, int size) {
    std::string bytes;
    while (size-- > 0) bytes += static_cast<char>(value >> (8 * size));
    return bytes;
}

// Seven bits to a byte, with the top bit set on all but the last: 480 becomes 83 60, and 0 a
// single zero byte. The value must not be negative, or the shifts never reach 0.
std::string variableLength(long value) {
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while (value >>= 7) bytes.insert(0, 1, static_cast<char>(value | 0x80));
    return bytes;
}

} // namespace

Notes readMidi(const std::string& bytes) {
    std::size_t position = kFirstEvent;
    const auto byte = [&]() -> int { return static_cast<unsigned char>(bytes.at(position++)); };
    const auto number = [&] {
        for (long value = 0;;) {
            const int next = byte();
            value = value << 7 | (next & 0x7F);
            if (next < 0x80) return value;
        }
    };

    Notes notes;
    // Pitch to index in notes. An index stays good when the vector grows, where a pointer would
    // not.
    std::map<int, std::size_t> sounding;
    for (long tick = 0; position < bytes.size();) {
        tick += number();
        const double time = static_cast<double>(tick) / kTicksPerQuarter;
        const int status = byte();
        const int kind = status & 0xF0;
        // The first data byte of a channel event, or the type of a meta event. Each event must
        // carry its own status byte.
        const int first = byte();
        if (status == kMeta) {
            // The body of a meta event is skipped unread, so the tempo has no effect on the times.
            const long size = number();
            position += size;
        } else if (kind != kProgram && kind != kPressure) {
            const double velocity = byte();
            if (kind == kNoteOn) {
                sounding[first] = notes.size();
                notes.push_back({time, 0, first, velocity});
            } else if (kind == kNoteOff) {
                Note& note = notes[sounding.at(first)];
                note.length = time - note.start;
            }
        }
    }
    return notes;
}

std::string writeMidi(const Notes& notes, const Instrument& instrument, double tempo) {
    const int channel = instrument.drumKit ? kDrumChannel : 0;
    const auto tickOf = [](double time) { return std::lround(time * kTicksPerQuarter); };
    // A note ends a little early, lest its end silence the next one of the same pitch.
    constexpr long kGap = 4;
    // Events of equal tick keep the order of insertion, so tempo and program come before a note at
    // tick 0. A tempo of 120 is stored as 500000 microseconds to the quarter.
    std::multimap<long, std::string> events{
        {0, bytesOf({kMeta, kTempo, 3}) + bigEndian(std::lround(60e6 / tempo), 3)},
        {0, bytesOf({kProgram | channel, instrument.program})}};
    for (const Note& note : notes) {
        // At least 1, since a note started with velocity 0 counts as one that ends.
        const int velocity = std::clamp(static_cast<int>(note.velocity), 1, 127);
        events.emplace(tickOf(note.start), bytesOf({kNoteOn | channel, note.pitch, velocity}));
        events.emplace(tickOf(note.start + note.length) - kGap, bytesOf({kNoteOff | channel, note.pitch, 0}));
    }
    // One second after the last event, since tempo / 60 is the number of quarters in a second.
    events.emplace(events.rbegin()->first + tickOf(tempo / 60), bytesOf({kMeta, kEndOfTrack, 0}));

    std::string track;
    long last = 0;
    for (const auto& [tick, event] : events) {
        track += variableLength(tick - last) + event;
        last = tick;
    }
    return "MThd" + bigEndian(6, 4) + bigEndian(0, 2) + bigEndian(1, 2) + bigEndian(kTicksPerQuarter, 2) +
           "MTrk" + bigEndian(std::ssize(track), 4) + track;
}

} // namespace studio
