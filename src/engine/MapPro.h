#pragma once

#include <map>
#include <vector>

namespace engine {

// What the chapter maps show of the story: the pieces of its chart that each section reveals, and the
// sections that the player can jump back to. Maps 0 to 6 are those of the chapters; map 7 holds all that
// follows.
class MapPro {
public:
    static constexpr int MAP_NUM = 8;

    using Pieces = std::vector<int>;
    using PieceTable = std::map<int, Pieces>; // By section.
    using JumpTable = std::map<int, int>;     // From a section to the number of its jump point.

    MapPro() = delete;

    static bool hasMap(int mapNo) { return mapNo >= 0 && mapNo < MAP_NUM; }
    // These are null for an unknown map, or a section that is not on it.
    static const PieceTable* getSecPartArray(int mapNo);
    static const Pieces* getSecPartArray2(int mapNo, int sectionNo);
    static const JumpTable* getIdouNoArray(int mapNo);
    // 0 if the map has no such jump point.
    static int getIdouSection(int mapNo, int idouNo);
};

} // namespace engine
