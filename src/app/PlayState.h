#pragma once

#include <array>
#include <vector>

#include "engine/TalkData.h"

namespace platform::amf {
class Object;
}

namespace app {

// Where the story stands: all that a section's snapshot holds besides the flags, and so all that rolls back
// with it. The defaults are those of a new game. The phone keeps references to the threads and the read
// marks, which stay good, because every change here assigns in place.
struct PlayState {
    static constexpr int CHARA_NUM = 2;
    static constexpr int CHARA_NO_KANO = 1;
    static constexpr int CHARA_NO_GAL = 2;
    static constexpr int GAUGE_MIN = 0;
    static constexpr int GAUGE_MAX = 100;

    // One entry for each woman, at her character number minus 1.
    using Gauges = std::array<int, CHARA_NUM>;
    static constexpr Gauges GAUGE_DEFAULT_ARRAY{50, 1};

    int chapterNo = 0;
    int sectionNo = -1; // Before the first section.
    Gauges gaugePoint = GAUGE_DEFAULT_ARRAY;
    Gauges gaugeAddPoint{}; // Earned, and not yet applied.
    int gaugeModeStat = 1;  // How many women the top bar shows.
    int smaphoModeStat = 1; // How many threads the messenger shows.
    std::vector<engine::TalkData> talkDataArray1;
    std::vector<engine::TalkData> talkDataArray2;
    // By character number: the last message of her thread that she has read, or -1.
    std::array<int, CHARA_NUM + 1> kidokuMemory{-1, -1, -1};

    // Moves a woman's gauge within its bounds; any other character number does nothing.
    void addCharaP(int charaNo, int points);
    void changeGaugeMode(int mode);
    void changeSmaphoMode(int mode);

    void writeSnapshot(platform::amf::Object& data) const;
    // Whatever the data holds, the state that results is within all its bounds.
    void readSnapshot(const platform::amf::Object& data);
};

} // namespace app
