/*
 * Keeps the ids of held items in a fixed array, where ITEM_NONE marks a free slot, and saves or
 * reloads it whole.
 */
#include "engine/ItemManager.h"

#include <algorithm>

#include "app/MyFileObject.h"

namespace engine {

// ITEM_NONE is refused too: while a slot is free it counts as held, and otherwise there is no
// room.
bool ItemManager::addItem(int itemNo) {
    const auto slot = std::ranges::find(itemArray, ItemPro::ITEM_NONE);
    if (isExistItem(itemNo) || slot == itemArray.end()) return false;
    *slot = itemNo;
    return true;
}

void ItemManager::delItem(int itemNo) {
    // remove() closes the gap and returns the leftover tail, which is then cleared: 3, 5, 7, 0
    // without 5 becomes 3, 7, 0, 0.
    std::ranges::fill(std::ranges::remove(itemArray, itemNo), ItemPro::ITEM_NONE);
}

bool ItemManager::isExistItem(int itemNo) const {
    return std::ranges::find(itemArray, itemNo) != itemArray.end();
}

void ItemManager::saveItem(app::MyFileObject& store) const {
    store.data.set("itemArray", itemArray);
    store.flush();
}

void ItemManager::loadItem(app::MyFileObject& store) {
    if (store.data.get("initFlg").toInt() <= 0) return initSoData(store);
    delAllItem();
    // Adding them one by one drops the gaps, repeats and unknown ids of a damaged store.
    for (const int itemNo : store.data.get("itemArray").toInts()) {
        if (itemNo > ItemPro::ITEM_NONE && itemNo < ItemPro::ITEM_NUM) addItem(itemNo);
    }
}

void ItemManager::initSoData(app::MyFileObject& store) {
    delAllItem();
    saveItem(store);
}

} // namespace engine
