/*
 * Hides every child of the chart at first, then uncovers the trails and pieces of entered sections
 * and sets the marker on one piece. reveal never hides anything, so it can run again once more
 * sections have been entered.
 */
#include "screen/map/MapChart.h"

#include <algorithm>

#include "engine/MapPro.h"

namespace screen {

using engine::MapPro;

MapChart::MapChart(platform::Stage& stage, int mapNo)
    : Clip(stage, "maps/Map" + std::to_string(mapNo)), mapNo(mapNo), marker(child("marker")) {
    for (Node* part : children()) part->hide();
}

void MapChart::reveal(std::span<const int> secInFlgArray) {
    // The array is used unchecked, so the chapter must have a map; callers ask hasMap before they
    // build a chart.
    for (const auto& [section, pieces] : *MapPro::getSecPartArray(mapNo)) {
        if (secInFlgArray[section] <= 0) continue;
        if (Node* trail = find("trail" + std::to_string(section))) trail->show();
        for (const int number : pieces) {
            auto* part = dynamic_cast<Clip*>(piece(number));
            if (!part) continue;
            part->show();
            part->ignoreInput();
        }
    }
}

const platform::Node* MapChart::pieceOf(int sectionNo) const {
    const MapPro::Pieces* pieces = MapPro::getSecPartArray2(mapNo, sectionNo);
    if (!pieces) return nullptr;
    // The highest number wins: pieces 3, 7 and 5 give part7. An empty list gives part0.
    return piece(pieces->empty() ? 0 : *std::max_element(pieces->begin(), pieces->end()));
}

void MapChart::placeMarker(int sectionNo) {
    const Node* part = pieceOf(sectionNo);
    marker.setVisible(part != nullptr);
    if (part) marker.setPosition(part->position());
}

} // namespace screen
