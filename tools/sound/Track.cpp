#include "Track.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "Instruments.h"

namespace studio {
namespace {

// As heard, after the volume factor. The ceiling leaves room for an effect on top.
constexpr double kLoudness = -22;
constexpr double kCeiling = 0.45;
// The seam lies this long before the first beat, clear of its attack.
constexpr double kBreathSeconds = 0.02;
// Room before the first beat for the instruments that begin early.
constexpr double kHeadSeconds = 0.25;
constexpr double kTailSeconds = 15;

double swung(double time, double swing) {
    const double beat = std::floor(time);
    const double part = time - beat;
    return beat + (part < 0.5 ? part * 2 * swing : swing + (part - 0.5) * 2 * (1 - swing));
}

// No player strikes twice alike or a whole chord at once, and each leans a little into the middle of a
// phrase.
Notes perform(const Score::Voice& voice, double swing) {
    constexpr double kPhrase = 16, kSwell = 0.07, kUnevenness = 0.08, kRoll = 0.012;
    std::minstd_rand random(voice.notes.size());
    Notes notes = voice.notes;
    double lastStart = -1;
    double roll = 0;
    for (Note& note : notes) {
        roll = note.start == lastStart ? roll + kRoll : 0;
        lastStart = note.start;
        const double end = swung(note.start + note.length, swing);
        note.start = swung(note.start, swing) + roll;
        note.length = end - note.start;
        const double arch = 1 - std::abs(2 * std::fmod(note.start, kPhrase) / kPhrase - 1);
        note.velocity *= voice.touch * (1 + kSwell * arch - kUnevenness * random() / random.max());
    }
    return notes;
}

} // namespace

Audio renderTrack(const Score& score, const sound::Track& track, const Programs& programs) {
    const double seconds = score.length * 60 / score.tempo;
    Audio mix;
    mix.reserve(toFrames(seconds + kTailSeconds));
    for (const auto& [player, voice] : score.voices) {
        const Instrument instrument = findInstrument(player);
        const Audio played = programs.play(perform(voice, score.swing), instrument, score.tempo);
        addTo(mix, played, fromDecibels(voice.level - meanLoudness(played)),
              toFrames(kHeadSeconds - instrument.lateness), voice.pan);
    }
    addRoom(mix, score.roomSeconds, score.roomLevel);

    // What still rings at the end sounds on over the start.
    Audio loop(toFrames(seconds));
    for (std::size_t i = 0; i < mix.size(); ++i) {
        for (const int side : {0, 1}) loop[i % loop.size()][side] += mix[i][side];
    }
    std::ranges::rotate(loop, loop.begin() + toFrames(kHeadSeconds - kBreathSeconds));
    amplify(loop, fromDecibels(kLoudness - meanLoudness(loop)) / track.volume);
    limit(loop, kCeiling / track.volume);

    // With the loop's own end as the lead-in, the encoder meets the same sound on both sides of the seam.
    Audio file(loop.end() - toFrames(track.startMs / 1000), loop.end());
    file.insert(file.end(), loop.begin(), loop.end());
    return file;
}

} // namespace studio
