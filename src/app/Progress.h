#pragma once

#include <array>

#include "engine/EndPro.h"
#include "engine/SectionPro.h"

namespace platform::amf {
class Object;
}

namespace app {

// What the main store holds, and what therefore never rolls back: the history of sections entered, all that
// has been unlocked, the settings, and the marks of things shown once. The defaults are those of a first
// launch.
struct Progress {
    static constexpr int CHAPTER_NUM = engine::SectionPro::CHAPTER_NUM;
    static constexpr int SECTION_NUM = engine::SectionPro::SECTION_NUM;
    static constexpr int SEQUENCE_NUM_MAX = 275;
    static constexpr int STILL_NUM = 19;

    Progress() { sequenceArray.fill(-1); }

    int sequenceNo = 0;                              // The present step of the history.
    std::array<int, SEQUENCE_NUM_MAX> sequenceArray; // The section entered at each step, or -1.

    std::array<int, STILL_NUM> stillClearFlg{};
    std::array<int, engine::EndPro::END_NUM> endClearFlg{};
    std::array<int, engine::EndPro::BADEND_NUM> badEndClearFlg{};
    std::array<int, engine::EndPro::END_NUM> endReviewPopFlg{}; // Endings that have asked for a review.
    std::array<int, SECTION_NUM> secInFlgArray{};               // Sections ever entered.

    int textSpeed = 2;       // 0 to 2.
    int loadOptionNGFlg = 0; // A jump on the chapter map does not ask first.
    int tutoFlg = 0;         // 1 once the gauge help was seen, 2 after the map's too.
    int itemTutoFlg = 0;
    int startPopFlg = 0;    // The prologue's card was shown.
    int firstEndPopFlg = 0; // The help after the first ending was shown.
    int dataReleaseFlg = 0; // The collection was announced.
    int gameStartFlg = 0;
    int reviewFlg = 0;  // The review page was opened.
    int reviewAnke = 0; // The answer to the questionnaire, 1 to 3.

    // The settings and one-time marks are left out: each appears in the store when it is first saved.
    void writeFirstRecord(platform::amf::Object& data) const;
    // Whatever the data holds, the values that result are within all their bounds.
    void readRecord(const platform::amf::Object& data);
};

} // namespace app
