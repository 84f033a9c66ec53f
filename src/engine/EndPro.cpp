/*
 * Looks up endings and bad ends in fixed tables, where a number outside a table gives an empty
 * title or -1.
 */
#include "engine/EndPro.h"

#include <algorithm>
#include <vector>

#include "engine/StoryData.h"

namespace engine {
namespace {

// One row per ending number. Ending 0 has two sections, so index 1 gives 900 and index 2 gives -1.
const std::array<std::vector<int>, EndPro::END_NUM> kReplayLists = {{
    {609, 900},
    {606, 607, 608},
    {606, 607, 608, 700, 701, 702, 703, 704},
    {609, 800, 801},
    {1000, 1001, 1002, 1003, 1100, 1101},
    {1000, 1001, 1002, 1003, 1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207},
}};

std::string titleAt(std::span<const std::string_view> titles, int index) {
    return std::string(index >= 0 && index < std::ssize(titles) ? titles[index] : "");
}

} // namespace

// The position in badEndSectionNo is the number of the bad end: section 127 stands third and gives
// 2.
int EndPro::getBadEndNo(int sctNo) {
    const auto found = std::ranges::find(badEndSectionNo, sctNo);
    return found == badEndSectionNo.end() ? -1 : static_cast<int>(found - badEndSectionNo.begin());
}

std::string EndPro::getBadEndTitle(int endNo) {
    return titleAt(story::kBadEndTitles, endNo);
}

std::string EndPro::getEndTitle(int endNo) {
    return titleAt(story::kEndingTitles, endNo);
}

int EndPro::getSectionNo(int endNo, int index) {
    if (endNo < 0 || endNo >= END_NUM) return -1;
    const std::vector<int>& list = kReplayLists[endNo];
    return index >= 0 && index < std::ssize(list) ? list[index] : -1;
}

} // namespace engine
