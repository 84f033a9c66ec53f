#pragma once

#include <span>

#include "platform/display/Clip.h"

namespace screen {

// The flow chart of one chapter, as both the chapter map and the interlude draw it. It starts with everything
// hidden, and shows the pieces of the sections that the player has entered.
class MapChart : public platform::Clip {
public:
    MapChart(platform::Stage& stage, int mapNo);

    // Takes the visited marks, by section.
    void reveal(std::span<const int> secInFlgArray);
    // The piece on which the marker stands for a section, or null if the section is not on this chart.
    const platform::Node* pieceOf(int sectionNo) const;
    // Hides the marker if the section is not on this chart.
    void placeMarker(int sectionNo);

    const int mapNo;
    platform::Node& marker;

private:
    platform::Node* piece(int number) const { return find("part" + std::to_string(number)); }
};

} // namespace screen
