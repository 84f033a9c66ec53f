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

double swung(double time, double swing) {
    const double beat = std::floor(time);
    const double part = time - beat;
    return beat + (part < 0.5 ? part * 2 * swing : swing + (part - 0.5) * 2 * (1 - swing));
}

// No player strikes twice alike, and each leans a little into the middle of four bars.
Notes perform(const Score::Voice& voice, double swing) {
    constexpr double kPhrase = 16, kSwell = 0.07, kUnevenness = 0.08;
    std::minstd_rand random(voice.notes.size());
    Notes notes = voice.notes;
    for (Note& note : notes) {
        const double end = swung(note.start + note.length, swing);
        note.start = swung(note.start, swing);
        note.length = end - note.start;
        const double arch = 1 - std::abs(2 * std::fmod(note.start, kPhrase) / kPhrase - 1);
        note.velocity *= voice.touch * (1 + kSwell * arch - kUnevenness * random() / random.max());
    }
    return notes;
}

} // namespace

Audio renderTrack(const Score& score, const sound::Track& track, const Programs& programs) {
    Audio mix;
    for (const auto& [player, voice] : score.voices) {
        const Audio played = programs.play(perform(voice, score.swing), findInstrument(player), score.tempo);
        addTo(mix, played, fromDecibels(voice.level - meanLoudness(played)), toFrames(kBreathSeconds),
              voice.pan);
    }
    addRoom(mix, score.roomSeconds, score.roomLevel);

    // What still rings at the end sounds on over the start.
    Audio loop(toFrames(score.length * 60 / score.tempo));
    for (std::size_t i = 0; i < mix.size(); ++i) {
        for (const int side : {0, 1}) loop[i % loop.size()][side] += mix[i][side];
    }
    amplify(loop, fromDecibels(kLoudness - meanLoudness(loop)) / track.volume);
    limit(loop, kCeiling / track.volume);

    // With the loop's own end as the lead-in, the encoder meets the same sound on both sides of the seam.
    Audio file(loop.end() - toFrames(track.startMs / 1000), loop.end());
    file.insert(file.end(), loop.begin(), loop.end());
    return file;
}

} // namespace studio
