// The rendered sounds themselves, as the mixer will read them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/Assets.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/VorbisStream.h"
#include "sound/Catalogue.h"

namespace sound {
namespace {

using Frames = std::vector<platform::VorbisStream::Frame>;
using Stretch = std::span<const platform::VorbisStream::Frame>;

// Lengths are counted in frames, each holding a left and a right value.
constexpr std::size_t kSecond = platform::Mixer::kRate;
constexpr double kUnsaturated = 0.9;

// Empty if the sound is missing.
Frames decode(const std::string& name, double fromMs) {
    Frames frames;
    const auto stream = platform::VorbisStream::open(platform::findSounds() / (name + ".ogg"));
    // A file that does not open and a failed seek look the same to the callers, whose size
    // assertions then fail.
    if (!stream || !stream->seek(fromMs)) return frames;
    while (const auto frame = stream->next()) frames.push_back(*frame);
    return frames;
}

double peak(Stretch frames) {
    float highest = 0;
    for (const auto& [left, right] : frames) highest = std::max({highest, std::abs(left), std::abs(right)});
    return highest;
}

// The mean is taken over both sides, hence twice the frame count. A steady 0.1 on both sides at
// volume 1 gives a mean of 0.01, or -20 dB. Silence gives minus infinity.
double decibels(Stretch frames, double volume = 1) {
    double energy = 0;
    for (const auto& [left, right] : frames) energy += left * left + right * right;
    return 10 * std::log10(energy * volume * volume / (2 * frames.size()));
}

// The sharpest bend of the wave. A click is a bend much sharper than those round it.
double sharpestBend(Stretch frames) {
    // This is the second difference: 0, 0.1, 0.2 is straight and gives 0, while 0, 0.1, 0 gives
    // 0.2. Fewer than three frames give 0.
    float sharpest = 0;
    for (std::size_t i = 2; i < frames.size(); ++i) {
        for (const int side : {0, 1}) {
            sharpest =
                std::max(sharpest, std::abs(frames[i][side] - 2 * frames[i - 1][side] + frames[i - 2][side]));
        }
    }
    return sharpest;
}

// Joins the last two frames to the first two, which covers both bends that span the seam, and
// compares them with the bends within a sixtieth of a second on either side. The frames are not
// yet scaled, so the allowance is divided by the volume: at 0.5 it is 0.024. The loop must hold at
// least kSide frames.
void expectSmoothSeam(Stretch loop, double volume) {
    constexpr std::size_t kSide = kSecond / 60;
    constexpr double kCodingNoise = 0.012; // The mixer smooths this much away unheard.
    const Stretch before = loop.last(kSide);
    const Stretch after = loop.first(kSide);
    const Frames seam{before[kSide - 2], before[kSide - 1], after[0], after[1]};
    EXPECT_LT(sharpestBend(seam), std::max(sharpestBend(before), sharpestBend(after)) + kCodingNoise / volume)
        << "a click";
    EXPECT_NEAR(decibels(before), decibels(after), 8) << "a gap";
}

TEST(SoundLibrary, EveryTrackIsALongSeamlessLoopAsLoudAsTheOthers) {
    for (const Track& track : tracks()) {
        SCOPED_TRACE(track.librarySound());
        // Decoding begins at the offset to which the music returns, so the first frame here is the
        // one that follows the last.
        const Frames loop = decode(track.librarySound(), track.startMs);
        ASSERT_GE(loop.size(), 40 * kSecond);
        EXPECT_LT(peak(loop) * track.volume, kUnsaturated);
        EXPECT_NEAR(decibels(loop, track.volume), -25, 2.5);
        expectSmoothSeam(loop, track.volume);
    }
}

TEST(SoundLibrary, EveryEffectIsHeardOverTheMusicAndEndsInSilence) {
    constexpr std::size_t kMoment = kSecond / 40;
    for (const Effect& effect : effects()) {
        SCOPED_TRACE(effect.librarySound);
        const Frames frames = decode(effect.librarySound, 0);
        ASSERT_GE(frames.size(), kMoment);
        // This matters for volumes below 1, where it limits the file's own peak. For louder
        // effects the next limit is the stricter one.
        EXPECT_LT(peak(frames) * std::max(1.0, effect.volume), 1);
        EXPECT_LT(peak(frames) * effect.volume, kUnsaturated);
        double loudest = -100;
        // The windows overlap by three quarters, so a short burst is not missed by falling between
        // two of them. Taking the loudest keeps a long fade from counting against an effect.
        for (std::size_t start = 0; start + kMoment <= frames.size(); start += kMoment / 4) {
            loudest = std::max(loudest, decibels(Stretch(frames).subspan(start, kMoment), effect.volume));
        }
        EXPECT_GT(loudest, -23);
        EXPECT_LT(peak(Stretch(frames).last(4)) * effect.volume, 0.01);
    }
}

} // namespace
} // namespace sound
