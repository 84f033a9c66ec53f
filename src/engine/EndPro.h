#pragma once

#include <array>
#include <string>

namespace engine {

// The six endings and the six bad ends: their titles (story/endings.yaml), the section of each bad
// end, and the sections that the replay of each ending plays.
class EndPro {
public:
    static constexpr int END_NUM = 6;
    static constexpr int BADEND_NUM = 6;
    static constexpr std::array<int, BADEND_NUM> badEndSectionNo = {12, 21, 127, 218, 332, 440};

    EndPro() = delete;

    // -1 for a section that is no bad end.
    static int getBadEndNo(int sctNo);
    static std::string getBadEndTitle(int endNo);
    static std::string getEndTitle(int endNo);
    // An entry of the ending's replay list; -1 past its end.
    static int getSectionNo(int endNo, int index);
};

} // namespace engine
