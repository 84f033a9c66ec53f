/*
 * Renders a recipe into one finished effect. Each line is read in turn and either changes a
 * setting, adds room to the mix or sounds a layer or a phrase into it; after the last line the mix
 * is trimmed, brought to its loudness and limited. Lines share the mix and the random generator,
 * so their order matters.
 */
#include "Recipe.h"

#include <algorithm>

#include "Instruments.h"
#include "Layer.h"

namespace studio {
namespace {

constexpr double kHeardCeiling = 0.7;
constexpr double kFileCeiling = 0.85; // Encoding overshoots a little.
constexpr double kMostSquash = 2;     // Limiting a peak by more would blunt a knock.

// Cuts the tail where it can no longer be heard.
void trim(Audio& audio) {
    // About a five-hundredth of the peak. The audio must not be empty; if it is silent the floor
    // is 0 and nothing is cut.
    const double floor = peak(audio) * fromDecibels(-54);
    while (std::abs(audio.back()[0]) + std::abs(audio.back()[1]) < floor) audio.pop_back();
    // The new end fades to zero over 20 ms, or over a quarter of a shorter sound, so that it does
    // not click.
    const std::size_t fade = std::min(toFrames(0.02), audio.size() / 4);
    for (std::size_t i = 0; i < fade; ++i) {
        for (float& sample : audio[audio.size() - 1 - i]) sample *= static_cast<float>(i) / fade;
    }
}

// Builds an effect up line by line.
class RecipeReader {
public:
    explicit RecipeReader(const Programs& programs) : programs_(programs) {}

    void read(const std::string& text) {
        const std::size_t colon = text.find(':');
        Options options(text.substr(0, colon));
        if (options.name() == "level") {
            loudness_ = options.number("top", loudness_);
        } else if (options.name() == "room") {
            // Works on the mix as it stands, so layers on later lines stay dry.
            addRoom(mix_, options.number("decay", 0.4), options.number("gain", -12));
        } else if (colon != std::string::npos) {
            const Audio phrase = playPhrase(options, text.substr(colon + 1));
            // The tuning is ignored, so `vary` changes only the level of a phrase.
            place(options, [&](double) { return phrase; });
        } else {
            const Layer layer(options);
            place(options, [&](double tuning) { return layer.render(tuning, random_); });
        }
        // Comes last, when each reader has taken its options and what remains is unknown.
        options.rejectTheRest();
    }

    Audio finish(double volume) {
        if (peak(mix_) == 0) throw std::runtime_error("nothing is heard");
        // The volume is applied on playing, so the ceiling is divided by it: volume 1 gives 0.7,
        // and 0.5 would give 1.4 but is held to 0.85.
        const double ceiling = std::min(kFileCeiling, kHeardCeiling / volume);
        trim(mix_);
        // The smaller gain wins: the one that reaches the wanted loudness, or the one that lifts
        // the peak to twice the ceiling, which limit then halves.
        amplify(mix_, std::min(fromDecibels(loudness_ - topLoudness(mix_)) / volume,
                               kMostSquash * ceiling / peak(mix_)));
        limit(mix_, ceiling);
        return mix_;
    }

private:
    Audio playPhrase(Options& options, const std::string& music) const {
        const Notes notes = programs_.readAbc("M:none\nL:1/16\nK:C\n", music);
        checkRange(notes, options.name());
        Audio audio = programs_.play(notes, findInstrument(options.name()), options.number("tempo", 120));
        // Brought to a peak of 1 like a layer, so that `gain` means the same for both.
        amplify(audio, 1 / peak(audio));
        trim(audio);
        return audio;
    }

    // Sounds a layer at each of its times, and all of that again and again if it is to be repeated.
    void place(Options& options, auto render) {
        const std::vector<std::string> starts = split(options.take("at", "0"), ',');
        const double times = options.number("times", 1);
        const double every = options.number("every", 0);
        const double vary = options.number("vary", 0);
        const Curve gain(options.take("gain", "0"));
        const auto chance = [&] { return vary * (2.0 * random_() / random_.max() - 1); };
        for (int round = 0; round < times; ++round) {
            // Three rounds read the curve at 0, 0.5 and 1. The 1.0 avoids dividing by zero when
            // there is only one.
            const double level = fromDecibels(gain.at(round / std::max(1.0, times - 1)));
            for (const std::string& start : starts) {
                const Audio sound = render(1 + chance());
                // A `vary` of 0.05 moves the tuning by up to 5% and the level by up to 10%.
                addTo(mix_, sound, level * (1 + 2 * chance()), toFrames(toNumber(start) + round * every));
            }
        }
    }

    const Programs& programs_;
    // Starts from the default seed, so a recipe sounds the same each time. A new line that draws
    // from it changes the chance of those after it.
    std::minstd_rand random_;
    Audio mix_;
    double loudness_ = -13;
};

} // namespace

Audio renderRecipe(const std::filesystem::path& file, double volume, const Programs& programs) {
    RecipeReader reader(programs);
    const std::vector<Line> lines = readLines(file, "#");
    for (const Line& line : lines) line.blame([&] { reader.read(line.text); });
    return lines.back().blame([&] { return reader.finish(volume); });
}

} // namespace studio
