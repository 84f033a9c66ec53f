/*
 * Drives the music and effect masters against an audio output that records its requests, with the
 * settings on a disk in memory. The tests then check which sounds are heard, from what position
 * and at what gain. Time is the fixture's own number and moves only in wait, which also polls the
 * output so that finished sounds drop out. Both masters work through one registry, which is also
 * called directly for pausing and muting.
 */
#include <gmock/gmock.h>

#include "app/StoreTable.h"
#include "platform/audio/recording/RecordingAudioOut.h"
#include "platform/files/memory/MemoryFileSystem.h"
#include "sound/BgmMaster.h"
#include "sound/SeMaster.h"
#include "sound/lib/SoundMaster.h"

namespace sound {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundTest : public testing::Test {
protected:
    void wait(double ms) {
        now += ms;
        audio.poll();
    }

    // Each member is built from those above it, so their order must be kept.
    double now = 0;
    bool paused = false;
    platform::RecordingAudioOut audio{[this] { return now; }};
    platform::MemoryFileSystem disk;
    app::StoreTable stores{disk};
    app::MyFileObject& store = stores.getLocal("settings");
    SoundMaster registry{audio, paused, store};
    BgmMaster music{registry, store};
    SeMaster effects{registry, store};
};

TEST_F(SoundTest, OneTrackPlaysAtATimeAndRepeatsFromItsOffset) {
    music.setMainSound(5);
    // Asking for the track that is already playing changes its gain but starts no second playback.
    music.setMainSound(5, 1, 1);
    wait(100'000);
    ASSERT_EQ(audio.played().size(), 1U);
    EXPECT_EQ(audio.played()[0].startMs, 240);
    EXPECT_EQ(audio.played()[0].repeatFromMs, 240);
    EXPECT_EQ(audio.gainOf("Main5Sound"), 1.5);

    music.setMainSound(30);
    // An unknown number leaves the current track playing, whereas 0 below stops it.
    music.setMainSound(32); // There is no such track.
    EXPECT_THAT(audio.sounding(), ElementsAre("Main30Sound"));
    music.setMainSound(0);
    EXPECT_THAT(audio.sounding(), IsEmpty());
}

TEST_F(SoundTest, AnEffectPlaysOnceAndTheSixthCutsOffTheOldest) {
    // Seven of these eight names are known. The second cat is the sixth sound and cuts off the
    // first cat; the beep then cuts off the kiss.
    for (const char* id :
         {"SE_CAT", "SE_KISS", "SE_KOTO", "SE_PAGE", "SE_SUZU", "SE_CAT", "unknown", "SE_BEEP"}) {
        effects.playSound(id, true, true);
    }
    EXPECT_THAT(audio.sounding(),
                ElementsAre("KotoSound", "PageSound", "SuzuSound", "CatSound", "BeepSound"));

    // Stopping one makes room, so the kiss that follows cuts off nothing.
    effects.stopSound(SeRegister::SE_SUZU);
    effects.playSound(SeRegister::SE_KISS);
    EXPECT_THAT(audio.sounding(),
                ElementsAre("KotoSound", "PageSound", "CatSound", "BeepSound", "KissSound"));
    wait(audio.kLengthMs);
    EXPECT_THAT(audio.sounding(), IsEmpty());
}

TEST_F(SoundTest, MutedSoundsRunOnAtVolumeZero) {
    // Set before the new master is built, which must start with its effects muted and its music
    // audible.
    store.data.set("soundNgSE", 1);
    SoundMaster muted(audio, paused, store);
    muted.playSE(SeRegister::SE_AT_CLEAR);
    muted.playBGM("bgm2");
    EXPECT_EQ(audio.gainOf("ATClearSound"), 0);
    EXPECT_EQ(audio.gainOf("Main2Sound"), 0.7);

    muted.volOnSE();
    muted.volOffBGM();
    EXPECT_EQ(audio.gainOf("ATClearSound"), 2.5);
    EXPECT_EQ(audio.gainOf("Main2Sound"), 0);
    // Still the two playbacks from the start: unmuting changed the gain of a running sound and did
    // not play it again.
    EXPECT_EQ(audio.played().size(), 2U);
}

TEST_F(SoundTest, APauseKeepsPositionsAndDropsEveryRequest) {
    // This one ends before the pause and must not return with the restart. It also takes index 0
    // of the playbacks, so the restarted track and cat are at 3 and 4.
    effects.playSound(SeRegister::SE_KISS);
    wait(audio.kLengthMs);
    music.setMainSound(1);
    effects.playSound(SeRegister::SE_CAT);
    wait(500);

    paused = true;
    registry.chudanBGM();
    registry.chudanSEAll();
    effects.playSound(SeRegister::SE_BEEP);
    effects.stopAllSound();
    registry.stopBGM();
    registry.volOffBGM();
    music.soundRestart();
    wait(9000);
    EXPECT_THAT(audio.sounding(), IsEmpty());

    paused = false;
    music.soundRestart();
    effects.soundRestart();
    ASSERT_THAT(audio.sounding(), ElementsAre("Main1Sound", "CatSound"));
    const platform::Playback& track = audio.played()[3];
    // The track's offset plus the 500 ms that were heard; the 9000 ms of the pause do not count.
    EXPECT_EQ(track.startMs, 180 + 500);
    EXPECT_EQ(track.repeatFromMs, 180);
    EXPECT_EQ(track.gain, 1);
    EXPECT_EQ(audio.played()[4].startMs, 500);
}

// A run is heard by echoing every request to a mixer, whose sounds have their true lengths.
TEST_F(SoundTest, AnEchoHearsEveryRequestAndSaysWhenASoundEnds) {
    platform::RecordingAudioOut echo{[this] { return now / 2; }}; // Its sounds last twice as long.
    audio.echoTo(&echo);
    music.setMainSound(5);
    effects.playSound(SeRegister::SE_CAT);
    effects.playSound(SeRegister::SE_KISS);
    effects.stopSound(SeRegister::SE_KISS);
    registry.volOffBGM();
    EXPECT_THAT(echo.sounding(), ElementsAre("Main5Sound", "CatSound"));
    EXPECT_EQ(echo.gainOf("Main5Sound"), 0);

    // The cat would have ended by the recorder's own clock, but the echo has come only three
    // quarters of the way. After the next wait it is at 1.25 lengths, and the cat is gone.
    wait(1.5 * audio.kLengthMs);
    EXPECT_THAT(audio.sounding(), ElementsAre("Main5Sound", "CatSound"));
    wait(audio.kLengthMs);
    EXPECT_THAT(audio.sounding(), ElementsAre("Main5Sound"));
    music.setMainSound(0);
    EXPECT_THAT(echo.sounding(), IsEmpty());
    // The echo is local and is destroyed before the fixture's audio, which must not keep pointing
    // to it.
    audio.echoTo(nullptr);
}

} // namespace
} // namespace sound
