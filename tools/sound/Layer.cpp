/*
 * Synthesises one layer of a sound effect from its options. The constructor reads the settings and
 * refuses combinations that make no sense; rendering then makes raw samples from noise or from
 * summed tones, filters them, shapes them with the envelope, pans them and scales the peak to 1.
 * Settings that move during the sound are curves read by progress from 0 to 1. The random
 * generator belongs to the caller and advances with each draw, so the order of the draws is part
 * of the result.
 */
#include "Layer.h"

#include <algorithm>

#include "Filter.h"

namespace studio {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kDecayRate = 6.9; // Falls by 60 dB in unit time.

std::vector<Curve> curvesOf(const std::string& text) {
    const std::vector<std::string> pieces = split(text, ',');
    return std::vector<Curve>(pieces.begin(), pieces.end());
}

double draw(std::minstd_rand& random) {
    return 2.0 * random() / random.max() - 1;
}

// A saw with its jump rounded over one sample, so that it does not alias.
double saw(double phase, double step) {
    // The correction acts only within one step of the jump. With a step of 0.1, phase 0.95 has a
    // nearness of 0.5, and its value of 0.9 is pulled down by 0.25 to 0.65; phase 0.05 mirrors it
    // at -0.65, and at the jump itself both sides meet at 0.
    const double nearness = std::max(0.0, 1 - std::min(phase, 1 - phase) / step);
    return 2 * phase - 1 + std::copysign(nearness * nearness, 0.5 - phase);
}

} // namespace

Curve::Curve(const std::string& text) {
    for (const std::string& point : split(text, '>')) points_.push_back(toNumber(point));
}

// For `200>900>400`, progress 0.25 is place 0.5 and gives 550, and 0.75 is place 1.5 and gives
// 650. At progress 1 the index is that of the last point, so the next one is clamped to it. A
// single point holds for the whole sound.
double Curve::at(double progress) const {
    const double place = progress * (points_.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return std::lerp(points_.at(index), points_[std::min(index + 1, points_.size() - 1)], place - index);
}

// Members are initialised in the order of their declaration, so decay_ must stay declared before
// length_, which falls back on it.
Layer::Layer(Options& options)
    : kind_(kindOf(options.name())),
      decay_(options.number("decay", 0)),
      length_(options.number("length", decay_)),
      attack_(options.number("attack", 0.001)),
      release_(options.number("release", 0.005)),
      shape_(options.take("shape", "1")),
      pitches_(curvesOf(options.take("hz"))),
      rough_(options.number("rough", 0)),
      density_(options.take("density", "300")),
      bands_(curvesOf(options.take("band"))),
      resonance_(options.number("q", 1)),
      below_(options.take("below")),
      above_(options.take("above")),
      flutter_(options.number("flutter", 0)),
      depth_(options.number("depth", 1)),
      pan_(options.take("pan", "0")) {
    if (length_ <= 0) throw std::runtime_error("a layer needs a length or a decay");
    // The two sides must agree: a noise has no pitches and any other kind has some, which lets
    // render choose the source by pitches_ alone.
    if (pitches_.empty() != (kind_ == Kind::Noise || kind_ == Kind::Crackle)) {
        throw std::runtime_error("tones need hz, and noises take none");
    }
}

Layer::Kind Layer::kindOf(const std::string& name) {
    static const std::map<std::string, Kind> kKinds = {{"noise", Kind::Noise},   {"crackle", Kind::Crackle},
                                                       {"sine", Kind::Sine},     {"saw", Kind::Saw},
                                                       {"square", Kind::Square}, {"strike", Kind::Strike}};
    if (!kKinds.contains(name)) throw std::runtime_error("there is no layer '" + name + "'");
    return kKinds.at(name);
}

Audio Layer::render(double tuning, std::minstd_rand& random) const {
    Samples samples = pitches_.empty() ? noise(random) : tones(tuning, random);
    filter(samples, tuning);
    Audio audio;
    for (const double sample : samples) {
        // The count of frames so far is the index of the one being made, and so serves as the
        // clock.
        const double time = static_cast<double>(audio.size()) / kRate;
        const auto level = static_cast<float>(sample * envelope(time));
        const Frame sides = panGains(pan_.at(time / length_));
        audio.push_back({level * sides[0], level * sides[1]});
    }
    // This must come before the scaling, which would divide by zero.
    if (peak(audio) == 0) throw std::runtime_error("the layer is silent");
    amplify(audio, 1 / peak(audio));
    return audio;
}

Layer::Samples Layer::noise(std::minstd_rand& random) const {
    constexpr double kGrainFade = 0.97;
    Samples samples(toFrames(length_));
    double grain = 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (kind_ == Kind::Crackle) {
            // The size of a draw is spread evenly from 0 to 1, so a density of 300 gives about 300
            // cracks a second. Squaring the strength makes loud cracks rarer than soft ones, and a
            // crack fades to half in about 23 samples.
            const bool cracks = std::abs(draw(random)) < density_.at(1.0 * i / samples.size()) / kRate;
            grain = cracks ? std::pow(draw(random), 2) : grain * kGrainFade;
        }
        samples[i] = grain * draw(random);
    }
    return samples;
}

Layer::Samples Layer::tones(double tuning, std::minstd_rand& random) const {
    constexpr double kWanderHertz = 60, kWanderGain = 25;
    Samples samples(toFrames(length_));
    for (std::size_t partial = 0; partial < pitches_.size(); ++partial) {
        Filter wander(kWanderHertz);
        double phase = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double progress = 1.0 * i / samples.size();
            // Only the slow part of the noise bends the pitch, and the gain makes up for how
            // little the filter leaves. A roughness of 0 holds the pitch still but still uses up
            // random numbers.
            const double waver = 1 + rough_ * kWanderGain * wander.pass(draw(random)).low;
            const double step = pitches_[partial].at(progress) * tuning * waver / kRate;
            // The higher modes of a struck thing are weaker and die sooner.
            const double weight = kind_ == Kind::Strike ? std::exp(-(0.25 + 2 * progress) * partial) : 1;
            // For a strike, the weight goes by place in the list, not by frequency: the first
            // pitch keeps 1, while the third starts at 0.61 and ends near 0.01.
            samples[i] += weight * wave(phase, step);
            // Keeps the phase from 0 up to 1, as saw needs: 0.95 and a step of 0.1 give 0.05.
            phase += step - std::floor(phase + step);
        }
    }
    return samples;
}

double Layer::wave(double phase, double step) const {
    if (kind_ == Kind::Saw) return saw(phase, step);
    // Two saws half a turn apart cancel their slopes and leave -1 in the first half and 1 in the
    // second, with both jumps rounded.
    if (kind_ == Kind::Square) return saw(phase, step) - saw(std::fmod(phase + 0.5, 1), step);
    return std::sin(kTurn * phase);
}

void Layer::filter(Samples& samples, double tuning) const {
    const auto swept = [&](const Curve& hertz, double resonance, double Filter::Outputs::*output) {
        Samples result = samples;
        Filter filter(hertz.at(0), resonance);
        for (std::size_t i = 0; i < result.size(); ++i) {
            // Tuned before each sample passes, so that the filter follows its curve and the
            // tuning.
            filter.tune(hertz.at(1.0 * i / result.size()) * tuning);
            result[i] = filter.pass(result[i]).*output;
        }
        return result;
    };
    if (!bands_.empty()) {
        // Each band filters the same unaltered samples and the results are added; the two cuts
        // below then work on that sum, one after the other.
        Samples sum(samples.size());
        for (const Curve& band : bands_) {
            std::ranges::transform(sum, swept(band, resonance_, &Filter::Outputs::band), sum.begin(),
                                   std::plus());
        }
        samples = sum;
    }
    if (!below_.empty()) samples = swept(below_, Filter::kFlat, &Filter::Outputs::low);
    if (!above_.empty()) samples = swept(above_, Filter::kFlat, &Filter::Outputs::high);
}

double Layer::envelope(double time) const {
    const double edges = std::min({1.0, time / attack_, (length_ - time) / release_});
    const double fall = decay_ > 0 ? std::exp(-kDecayRate * time / decay_) : 1;
    // Starts at full level and dips to 1 - depth_ as many times a second as flutter_ says; a
    // flutter of 0 leaves it at 1.
    const double beating = 1 - depth_ * (1 - std::cos(kTurn * flutter_ * time)) / 2;
    return edges * fall * beating * shape_.at(time / length_);
}

} // namespace studio
