/*
 * Finds the texts of an item and the evidence that a section asks for, falling back to ITEM_NONE
 * for unknown numbers.
 */
#include "engine/ItemPro.h"

#include "engine/StoryData.h"

namespace engine {
namespace {

const ItemText& textOf(int itemNo) {
    return story::kItems[itemNo >= 0 && itemNo < std::ssize(story::kItems) ? itemNo : ItemPro::ITEM_NONE];
}

} // namespace

std::string ItemPro::getItemName(int itemNo) {
    return std::string(textOf(itemNo).name);
}

std::string ItemPro::getItemSetsumei(int itemNo) {
    return std::string(textOf(itemNo).description);
}

int ItemPro::getEvidenceFor(int sectionNo) {
    constexpr int kFirstQuestion = 601;
    // The order follows the sections from 601 to 605: section 603 has index 2 and gives
    // ITEM_SOCKS.
    constexpr std::array kEvidence = {ITEM_SS, ITEM_IDCARD, ITEM_SOCKS, ITEM_GOMI, ITEM_KOBAKO};
    const int index = sectionNo - kFirstQuestion;
    return index >= 0 && index < std::ssize(kEvidence) ? kEvidence[index] : ITEM_NONE;
}

} // namespace engine
