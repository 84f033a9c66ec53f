/*
 * Keeps the play state in memory in step with the stores. Each section has one snapshot store,
 * while the main store holds the progress and sequenceArray, the history that maps a step to a
 * section. Loading goes from a step through that history to a snapshot; saving goes the other way,
 * snapshot first and history second.
 */
#include "app/SavedGame.h"

#include <algorithm>

#include "app/StoredValues.h"

namespace app {
namespace {

bool holdsRecord(const MyFileObject& store) {
    return store.data.get("initFlg").toInt() >= 1;
}

bool inRange(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

std::string keptStoreName(const std::string& prefix) {
    return prefix + "eizoku";
}

std::string sectionStoreName(const std::string& prefix, int section) {
    return prefix + "sec" + std::to_string(section);
}

// StoreTable opens these names in a single batch. The later getLocal calls must build the same
// names, or they would open further stores one by one.
std::vector<std::string> storeNames(const std::string& prefix) {
    std::vector<std::string> names{keptStoreName(prefix), prefix};
    for (int section = 0; section < Progress::SECTION_NUM; ++section) {
        if (engine::SectionPro::hasSection(section)) names.push_back(sectionStoreName(prefix, section));
    }
    return names;
}

} // namespace

// The member prefix_ is declared after the stores, so the parameter is moved from only once they
// have used it.
SavedGame::SavedGame(platform::FileSystem& files, std::string prefix)
    : stores(files, storeNames(prefix)),
      so_eizoku(stores.getLocal(keptStoreName(prefix))),
      so_main(stores.getLocal(prefix)),
      prefix_(std::move(prefix)) {
    carryOverKeptMarks();
    if (holdsRecord(so_main)) {
        readRecord(so_main.data);
        itemManager.loadItem(so_main);
    } else {
        // Without a record the text speed is still taken over: a stored 5 becomes 2, and a stored
        // 0 leaves the default.
        readNumber(so_main.data.get("textSpeed"), textSpeed, 1, 2);
        createMainData();
    }
    createGameData();
    loadPlayData(sequenceNo);
    // loadPlayData may have settled on an earlier step than the one recorded, so the saved step is
    // read back from sequenceNo.
    savedStep_ = sequenceNo;
}

bool SavedGame::savePlayData(int step) {
    MyFileObject* store = sectionStore(sectionNo);
    if (!inRange(step, sequenceArray.size()) || !store) return false;
    sequenceArray[step] = sectionNo;
    savedStep_ = step;

    // Both answers count: `accepted` is the flush's own, `written` tells whether the batch as a
    // whole reached the disk.
    bool accepted = false;
    const bool written = stores.writeTogether([&] {
        writeSnapshot(store->data);
        flagManager.saveFlag(*store);
        store->data.set("initFlg", 1);
        accepted = store->flush();
    });
    // The history must never lead to a snapshot that is not there, or that an earlier play left.
    if (!accepted || !written) return false;
    // Runs only after the batch has ended. If the app dies before this flush, the main store still
    // holds the old history and step.
    so_main.data.set("sequenceArray", sequenceArray);
    so_main.data.set("sequenceNo", step);
    return so_main.flush();
}

bool SavedGame::loadPlayData(int step) {
    if (!inRange(step, sequenceArray.size())) return false;
    // If step 5 is asked for and the snapshots of steps 5 and 4 cannot be loaded, the loop stops
    // at 3 and sequenceNo stays there. A negative entry has no store and is passed over in the
    // same way.
    for (sequenceNo = step; sequenceNo >= 0; --sequenceNo) {
        if (loadSectionData(sequenceArray[sequenceNo])) return true;
    }
    sequenceNo = 0;
    // With an empty history the state in memory is already that of a new game.
    if (sequenceArray.front() >= 0) initGame();
    return false;
}

void SavedGame::dropUnsavedSteps() {
    // With the saved step at 3, a present step of 5 goes back to 3, while a present step of 2
    // stays. Only the number changes; no snapshot is loaded.
    sequenceNo = std::min(sequenceNo, savedStep_);
}

bool SavedGame::saveSecInFlg(int section) {
    if (!inRange(section, secInFlgArray.size())) return false;
    // saveMark flushes only for a new mark, so this flush covers the repeated one. Each call with
    // a valid section thus flushes the main store once.
    if (!saveMark("secInFlgArray", secInFlgArray, section)) so_main.flush();
    return true;
}

void SavedGame::saveGameStartFlg() {
    // The stored value is compared first, so entering the game scene again costs no further write.
    if (gameStartFlg == 1 && so_main.data.get("gameStartFlg").toInt() != 1) saveNumber("gameStartFlg", 1);
}

void SavedGame::delAllGameData() {
    stores.writeTogether([this] {
        so_main.clear(); // First, so that no history is left to lead to a cleared snapshot.
        for (MyFileObject* store : so_section) {
            if (store) store->clear();
        }
    });
    initGame();
    itemManager.delAllItem();
    // Assigns the Progress base alone; the stores and managers of this object are left as they
    // are.
    static_cast<Progress&>(*this) = {};
    savedStep_ = 0;
}

void SavedGame::createMainData() {
    stores.writeTogether([this] {
        writeFirstRecord(so_main.data);
        itemManager.initSoData(so_main);
        so_main.flush();
    });
}

// The pointers stay good because StoreTable holds each store by unique_ptr and never removes one.
void SavedGame::createGameData() {
    so_section.assign(SECTION_NUM, nullptr);
    for (int section = 0; section < SECTION_NUM; ++section) {
        if (!engine::SectionPro::hasSection(section)) continue;
        so_section[section] = &stores.getLocal(sectionStoreName(prefix_, section));
    }
}

// Earlier versions held these in the main store, where the data reset would lose them.
void SavedGame::carryOverKeptMarks() {
    for (const char* key : {"pushFlg", "install"}) {
        if (so_main.data.get(key).toInt() != 1) continue;
        so_eizoku.data.set(key, 1);
        so_eizoku.flush();
    }
}

// Resets the play state and the flags but not the progress, so loadPlayData can start the story
// over without losing cleared endings.
void SavedGame::initGame() {
    static_cast<PlayState&>(*this) = {};
    flagManager.delAllObjStat();
}

MyFileObject* SavedGame::sectionStore(int section) const {
    return inRange(section, so_section.size()) ? so_section[section] : nullptr;
}

bool SavedGame::loadSectionData(int section) {
    MyFileObject* store = sectionStore(section);
    if (!store || !holdsRecord(*store)) return false;
    // The section number inside the snapshot is checked before anything is read from it, so a
    // refused snapshot leaves the state in memory untouched for the next try.
    const platform::amf::Value& savedSection = store->data.get("sectionNo");
    if (!savedSection.isNumber() || !sectionStore(savedSection.toInt())) return false;
    readSnapshot(store->data);
    flagManager.loadFlag(*store);
    return true;
}

bool SavedGame::saveMark(const char* key, std::span<int> marks, int index) {
    if (!inRange(index, marks.size()) || marks[index] == 1) return false;
    marks[index] = 1;
    so_main.data.set(key, marks);
    so_main.flush();
    return true;
}

void SavedGame::saveNumber(const char* key, int number) {
    so_main.data.set(key, number);
    so_main.flush();
}

} // namespace app
