/*
 * Mixes, measures, limits and adds reverberation to stereo sound, working in place on vectors of
 * frames. Both loudness measures read the same weighted powers of short blocks, one averaging them
 * behind a gate and the other taking the highest. The limiter works out a gain for each frame and
 * smooths the gains before it touches a sample. The room runs a ring of delay lines that feed one
 * another, then mixes their output back at a level set against the dry sound.
 */
#include "Audio.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "Filter.h"

namespace studio {
namespace {

// The mean power of every tenth of a second, with the deep bass taken out and the treble raised.
std::vector<double> weightedPowers(const Audio& audio) {
    constexpr std::size_t kBlock = kRate / 10;
    constexpr double kTrebleLift = 0.58;
    // Filters carry state from sample to sample, so each side needs its own.
    std::array rumble{Filter(70, 0.5), Filter(70, 0.5)};
    std::array treble{Filter(1500, 0.5), Filter(1500, 0.5)};
    // The extra block takes the incomplete tail and keeps the vector from being empty. The tail is
    // still divided by a full block, so it reads low.
    std::vector<double> powers(audio.size() / kBlock + 1);
    for (std::size_t i = 0; i < audio.size(); ++i) {
        for (const int side : {0, 1}) {
            const double body = rumble[side].pass(audio[i][side]).high;
            const Filter::Outputs parts = treble[side].pass(body);
            const double heard = body + kTrebleLift * (parts.high + parts.band / 2);
            // The powers of both sides add up, so a sound equal in both reads 3 dB above the same
            // sound in one.
            powers[i / kBlock] += heard * heard / kBlock;
        }
    }
    return powers;
}

double meanAbove(const std::vector<double>& powers, double gate) {
    double sum = 0;
    int count = 0;
    for (const double power : powers) {
        if (power <= gate) continue;
        sum += power;
        ++count;
    }
    if (count == 0) throw std::runtime_error("nothing is heard");
    return sum / count;
}

// A delay line of a room: what comes out has lost some level and some treble on its way.
class Echo {
public:
    // A sound must fall by 60 dB in roomSeconds, and each trip through the line takes its share:
    // 4410 frames in a room of 2 seconds lose 3 dB.
    Echo(std::size_t frames, double roomSeconds)
        : line_(frames), loss_(static_cast<float>(fromDecibels(-60.0 * frames / kRate / roomSeconds))) {}

    // Call this before in() for each frame: it reads the oldest sample, in the slot that in() then
    // overwrites.
    float out() {
        constexpr float kBrightness = 0.55F;
        dulled_ += kBrightness * (line_[position_] - dulled_);
        return dulled_ * loss_;
    }

    void in(float sample) {
        line_[position_] = sample;
        if (++position_ == line_.size()) position_ = 0;
    }

private:
    std::vector<float> line_;
    float loss_;
    float dulled_ = 0;
    std::size_t position_ = 0;
};

// Hands every echo to every other, with no gain or loss of energy.
template <std::size_t N>
void scatter(std::array<float, N>& echoes) {
    // Each pass replaces pairs that lie span apart by their sum and difference, so N must be a
    // power of two.
    for (std::size_t span = 1; span < N; span *= 2) {
        for (std::size_t i = 0; i < N; ++i) {
            if (i & span) continue;
            const float other = echoes[i + span];
            echoes[i + span] = echoes[i] - other;
            echoes[i] += other;
        }
    }
    // Every pass doubles the energy, which makes it N times as large in the end. With 16 echoes, a
    // lone 1 becomes sixteen values of 1 or -1, and dividing by 4 brings their energy back to 1.
    for (float& echo : echoes) echo /= std::sqrt(float{N});
}

} // namespace

std::size_t toFrames(double seconds) {
    return std::llround(seconds * kRate);
}

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

// The squares add up to 2 at every place, so the power holds while a sound moves. The centre
// leaves both sides at 1, and a far side gets about 1.41.
Frame panGains(double pan) {
    return {static_cast<float>(std::sqrt(1 - pan)), static_cast<float>(std::sqrt(1 + pan))};
}

void addTo(Audio& mix, const Audio& sound, double gain, std::size_t start, double pan) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    const Frame sides = panGains(pan);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        for (const int side : {0, 1}) mix[start + i][side] += sound[i][side] * sides[side] * gain;
    }
}

void amplify(Audio& audio, double gain) {
    for (Frame& frame : audio) {
        for (float& sample : frame) sample *= gain;
    }
}

double peak(const Audio& audio) {
    float highest = 0;
    for (const Frame& frame : audio) highest = std::max({highest, std::abs(frame[0]), std::abs(frame[1])});
    return highest;
}

double meanLoudness(const Audio& audio) {
    constexpr double kSilence = 1e-10;
    const std::vector<double> powers = weightedPowers(audio);
    // The inner mean skips silence, and the outer one also skips blocks over 10 dB below that
    // mean. Powers of 1 and 0.01 average 0.505, so the gate is 0.0505 and only the 1 counts,
    // giving 0 dB. Throws if all is silent.
    return 10 * std::log10(meanAbove(powers, meanAbove(powers, kSilence) / 10));
}

double topLoudness(const Audio& audio) {
    return 10 * std::log10(std::ranges::max(weightedPowers(audio)));
}

void limit(Audio& audio, double ceiling) {
    // Also turns away empty audio, which would make the remainders below divide by zero.
    if (peak(audio) <= ceiling) return;
    constexpr float kDuck = 1 / (0.004F * kRate);
    constexpr float kRecovery = 1 / (0.06F * kRate);
    const std::size_t size = audio.size();
    std::vector<float> gains;
    gains.reserve(size);
    for (const Frame& frame : audio) {
        // One gain serves both sides, so the stereo image does not shift when a single side peaks.
        gains.push_back(ceiling / std::max<double>({ceiling, std::abs(frame[0]), std::abs(frame[1])}));
    }
    // Going a tenth of a second past the end carries a gain across the loop's seam, as a full
    // recovery takes only 0.06 seconds.
    const std::size_t lap = size + kRate / 10;
    for (std::size_t i = 0; i < lap; ++i) {
        gains[(i + 1) % size] = std::min(gains[(i + 1) % size], gains[i % size] + kRecovery);
    }
    // Running backwards makes the gain start to fall before a peak: one that needs 0.5 begins
    // about 88 frames ahead. Both passes only lower gains, so the ceiling still holds.
    for (std::size_t i = lap; i > 0; --i) {
        gains[(i - 1) % size] = std::min(gains[(i - 1) % size], gains[i % size] + kDuck);
    }
    for (std::size_t i = 0; i < size; ++i) audio[i] = {audio[i][0] * gains[i], audio[i][1] * gains[i]};
}

void addRoom(Audio& audio, double seconds, double decibels) {
    constexpr std::array kDelays{557,  683,  811,  947,  1087, 1229, 1381, 1523,
                                 1667, 1823, 1973, 2129, 2287, 2441, 2593, 2753};
    // Longer rooms get longer delays, with the table taken as it stands at 1.5 seconds.
    const double size = std::clamp(seconds / 1.5, 0.2, 1.3);
    std::vector<Echo> lines;
    for (const int delay : kDelays) lines.emplace_back(static_cast<std::size_t>(delay * size), seconds);

    // Makes space for the echoes to die away after the sound ends, so the caller's audio grows.
    audio.resize(audio.size() + toFrames(seconds));
    Audio room(audio.size());
    std::array mud{Filter(180), Filter(180)};
    std::array<float, kDelays.size()> echoes{};
    for (std::size_t i = 0; i < audio.size(); ++i) {
        for (std::size_t n = 0; n < lines.size(); ++n) {
            echoes[n] = lines[n].out();
            // Pairs of lines alternate between the sides here, but single lines do at the input,
            // so each side's sound is heard on both.
            room[i][n / 2 % 2] += echoes[n];
        }
        scatter(echoes);
        constexpr double kHiss = 1e-12; // Far below hearing, and far above the denormal numbers.
        const std::array input{mud[0].pass(audio[i][0]).high + kHiss, mud[1].pass(audio[i][1]).high};
        for (std::size_t n = 0; n < lines.size(); ++n)
            lines[n].in(echoes[n] + input[n % 2] * (n % 3 ? 1 : -1));
    }
    const auto energy = [](const Audio& sound) {
        return std::accumulate(sound.begin(), sound.end(), 0.0, [](double sum, Frame frame) {
            return sum + frame[0] * frame[0] + frame[1] * frame[1];
        });
    };
    // Both energies are taken before the mix changes. At -20 decibels the room carries a hundredth
    // of the dry sound's energy.
    addTo(audio, room, fromDecibels(decibels) * std::sqrt(energy(audio) / energy(room)));
}

} // namespace studio
