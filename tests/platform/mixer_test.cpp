/*
 * Judges the mixer mainly by the samples it puts out: sox makes a sine of known height and slope,
 * and run() mixes a stretch of it and keeps the peak and the steepest step between neighbouring
 * samples. Time passes for the mixer only as run() asks for samples, so positions can be worked
 * out exactly. The last test goes through SdlAudioOut instead and waits in real time.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <thread>

#include "platform/audio/sdl/SdlAudioOut.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

// The sound "tone" is 200 ms of silence and then 400 ms of a 200 Hz sine of height 0.3, mono at half the
// rate.
class MixerTest : public testing::Test {
protected:
    static constexpr double kHeight = 0.3;
    // A sine is steepest where it crosses zero, and moves there by height * 2 pi * frequency /
    // rate from one sample to the next. A step well above that is a click.
    static constexpr double kSteepestStep = kHeight * 2 * std::numbers::pi * 200 / Mixer::kRate;

    void SetUp() override { synthesise("tone", "synth 0.4 sine 200 vol 0.3 pad 0.2"); }

    // Writes a sound, mono at half the rate.
    void synthesise(const std::string& sound, const std::string& effects) {
        const std::string command =
            "sox -r 22050 -c 1 -n -C 10 '" + folder.path() + "/" + sound + ".ogg' " + effects;
        // A failure here leaves only this helper. Coming from SetUp it keeps the test body from
        // running, but a test that calls the helper itself goes on.
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // Mixes so many milliseconds, and measures the right channel.
    void run(int ms) {
        std::vector<float> samples(static_cast<std::size_t>(Mixer::kRate * ms / 1000 * Mixer::kChannels));
        mixer.mix(samples);
        peak = steepest = 0;
        for (std::size_t i = 1; i < samples.size(); i += Mixer::kChannels) {
            peak = std::max(peak, std::abs(samples[i]));
            // The last sample is carried over from the run before, so that a jump between two
            // buffers counts too.
            steepest = std::max(steepest, std::abs(samples[i] - last));
            last = samples[i];
        }
    }

    AudioOut::Channel play(const Playback& playback) {
        return mixer.play(playback, [this] { ++completions; });
    }

    support::TempFolder folder;
    Mixer mixer{folder.path()};
    int completions = 0;
    float peak = 0;
    float steepest = 0;
    float last = 0;
};

TEST_F(MixerTest, PlaysFromAnOffsetAtAGainAndSaturates) {
    const auto channel = play({.sound = "tone", .startMs = 250, .gain = 9});
    run(100);
    EXPECT_NEAR(peak, kHeight * AudioOut::kMaxGain, 0.03);
    EXPECT_NEAR(mixer.positionMs(channel), 350, 1);

    // Both channels now stand at 350 ms, so their sines add up in phase. The sum must come close
    // to 1 and not pass it.
    const auto second = play({.sound = "tone", .startMs = 350, .gain = 2.5});
    run(50);
    EXPECT_GT(peak, 0.95);
    EXPECT_LE(peak, 1);

    mixer.stop(second);
    mixer.setGain(channel, 0);
    // The stop and the new gain get 20 ms to take effect before silence is measured. The position
    // moves on at gain 0: 400 + 20 + 50 = 470.
    run(20);
    run(50);
    EXPECT_EQ(peak, 0);
    EXPECT_NEAR(mixer.positionMs(channel), 470, 1);
}

TEST_F(MixerTest, RepeatsWithoutAGapAndCompletesOnlyWhenPolled) {
    play({.sound = "tone", .startMs = 500, .repeats = 2, .repeatFromMs = 300});
    // 100 ms are left to the end and two repeats add 300 each, 700 in all. A period is 5 ms, so
    // each stretch of 10 ms must reach full height.
    for (int ms = 0; ms < 700; ms += 10) {
        run(10);
        mixer.poll();
        ASSERT_NEAR(peak, kHeight, 0.03) << ms;
    }
    run(10);
    EXPECT_EQ(completions, 0);
    mixer.poll();
    mixer.poll();
    EXPECT_EQ(completions, 1);
}

TEST_F(MixerTest, AStepAtARepeatIsSmoothedAway) {
    // The sine starts at 200 ms, so this is 20.25 periods into it, at full height, while the sound
    // ends near zero: a bare join would jump by about 0.3.
    constexpr double kAtACrest = 301.25;
    play({.sound = "tone", .startMs = 500, .repeats = 1, .repeatFromMs = kAtACrest});
    run(50);
    run(200);
    EXPECT_LT(steepest, 2 * kSteepestStep);
    run(50);
    EXPECT_NEAR(peak, kHeight, 0.03);
}

// The file is decoded a stretch at a time, ahead of the buffers that need it: the joins must not show.
TEST_F(MixerTest, ALongSoundPlaysThroughWithoutAJoinShowing) {
    synthesise("long", "synth 4 sine 200 vol 0.3");
    const auto channel = play({.sound = "long"});
    run(10);
    float steepestAfterStart = 0;
    for (int ms = 10; ms < 3900; ms += 10) {
        run(10);
        steepestAfterStart = std::max(steepestAfterStart, steepest);
    }
    EXPECT_LT(steepestAfterStart, 1.2 * kSteepestStep);
    EXPECT_NEAR(peak, kHeight, 0.03);
    EXPECT_NEAR(mixer.positionMs(channel), 3900, 1);
}

TEST_F(MixerTest, AStopNeitherClicksNorCompletes) {
    const auto channel = play({.sound = "tone", .startMs = 250});
    run(51); // Near a crest.
    ASSERT_GT(std::abs(last), kHeight / 2);
    mixer.stop(channel);
    run(10);
    EXPECT_LT(steepest, 1.5 * kSteepestStep);
    EXPECT_EQ(last, 0);
    mixer.poll();
    EXPECT_EQ(completions, 0);
}

TEST_F(MixerTest, WhatCannotBePlayedIsAShortSilence) {
    // A missing file and a start beyond the 600 ms of the sound: each must complete once within 10
    // ms, whatever its 30000 repeats.
    play({.sound = "missing", .repeats = 30000});
    play({.sound = "tone", .startMs = 5000, .repeats = 30000, .repeatFromMs = 5000});
    run(10);
    mixer.poll();
    EXPECT_EQ(peak, 0);
    EXPECT_EQ(completions, 2);
}

TEST_F(MixerTest, SoundsRunTheirCourseWithoutADevice) {
    // Must be set before SdlAudioOut is built, and is unset below so that it does not reach other
    // tests.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    SdlAudioOut audio(folder.path());
    audio.play({.sound = "tone", .startMs = 550}, [this] { ++completions; });
    for (int waits = 0; waits < 2000 && completions == 0; ++waits) {
        audio.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace platform
