#pragma once

#include <string>

namespace engine {

// The evidence items: their ids, and their names and descriptions from story/items.yaml. An unknown
// id reads like ITEM_NONE.
class ItemPro {
public:
    static constexpr int ITEM_NONE = 0;
    static constexpr int ITEM_SS = 1;
    static constexpr int ITEM_IDCARD = 2;
    static constexpr int ITEM_MEISAI = 3;
    static constexpr int ITEM_PHOTO = 4;
    static constexpr int ITEM_SOCKS = 5;
    static constexpr int ITEM_SCHEDULE = 6;
    static constexpr int ITEM_GOMI = 7;
    static constexpr int ITEM_TICKET = 8;
    static constexpr int ITEM_MEMO = 9;
    static constexpr int ITEM_KOBAKO = 10;
    static constexpr int ITEM_NUM = 11;

    ItemPro() = delete;

    static std::string getItemName(int itemNo);
    static std::string getItemSetsumei(int itemNo);
    // The item that answers a section's item question; ITEM_NONE for a section without one.
    static int getEvidenceFor(int sectionNo);
};

} // namespace engine
