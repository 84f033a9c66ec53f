/*
 * Keeps named numbers in two parallel lists, with a key and its value at the same index, and
 * copies both to and from a store.
 */
#include "engine/FlagManager.h"

#include <algorithm>

#include "app/MyFileObject.h"

namespace engine {

// A known key is overwritten in place, so setting a flag twice adds no second row.
void FlagManager::setObjStat(std::string_view key, int stat) {
    const auto found = std::ranges::find(dicKeyArray, key);
    if (found != dicKeyArray.end()) {
        dicStatArray[found - dicKeyArray.begin()] = stat;
    } else {
        dicKeyArray.emplace_back(key);
        dicStatArray.push_back(stat);
    }
}

int FlagManager::getObjStat(std::string_view key) const {
    const auto found = std::ranges::find(dicKeyArray, key);
    return found == dicKeyArray.end() ? 0 : dicStatArray[found - dicKeyArray.begin()];
}

void FlagManager::delAllObjStat() {
    dicKeyArray.clear();
    dicStatArray.clear();
}

void FlagManager::saveFlag(app::MyFileObject& store) const {
    store.data.set("dicKeyArray", dicKeyArray);
    store.data.set("dicStatArray", dicStatArray);
    store.flush();
}

void FlagManager::loadFlag(app::MyFileObject& store) {
    // saveFlag() does not set initFlg, so until something else does, each load writes the present
    // flags out again.
    if (store.data.get("initFlg").toInt() <= 0) return saveFlag(store);
    dicKeyArray = store.data.get("dicKeyArray").toStrings();
    dicStatArray = store.data.get("dicStatArray").toInts();
    // A damaged store may hold lists of unequal length.
    const std::size_t rows = std::min(dicKeyArray.size(), dicStatArray.size());
    // Five keys with three values leave three pairs, so an index found among the keys is valid
    // among the values.
    dicKeyArray.resize(rows);
    dicStatArray.resize(rows);
}

} // namespace engine
