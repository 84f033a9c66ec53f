#pragma once

#include <array>

#include "engine/ItemPro.h"

namespace app {
class MyFileObject;
}

namespace engine {

// The evidence that the player holds, packed to the front in the order in which it was found. It is saved
// in the main store and never rolls back: the last chapter needs what was found at the bad ends.
class ItemManager {
public:
    static constexpr int ITEM_PANEL_MAX = ItemPro::ITEM_NUM;
    using Slots = std::array<int, ITEM_PANEL_MAX>;

    // False if the item is held already or no slot is free.
    bool addItem(int itemNo);
    void delItem(int itemNo);
    bool isExistItem(int itemNo) const;
    void delAllItem() { itemArray.fill(ItemPro::ITEM_NONE); }
    const Slots& getItemArray() const { return itemArray; }

    void saveItem(app::MyFileObject& store) const;
    // A store that was never written gets an empty inventory.
    void loadItem(app::MyFileObject& store);
    void initSoData(app::MyFileObject& store);

private:
    Slots itemArray{};
};

} // namespace engine
