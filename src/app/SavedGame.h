#pragma once

#include <span>

#include "app/PlayState.h"
#include "app/Progress.h"
#include "app/StoreTable.h"
#include "engine/FlagManager.h"
#include "engine/ItemManager.h"

namespace app {

// The play state and the player's progress, with the stores that keep them: the main store, the kept store
// that even the data reset spares, and a store for each section's snapshot. Constructing it loads them all,
// or writes the first record. Writes are ordered so that the game continues from the old step or the new,
// wherever it dies.
class SavedGame : public PlayState, public Progress {
public:
    // The stores' names begin with `prefix`.
    SavedGame(platform::FileSystem& files, std::string prefix);

    StoreTable stores;
    MyFileObject& so_eizoku;
    MyFileObject& so_main;
    std::vector<MyFileObject*> so_section; // By section number; null where there is no such section.
    engine::FlagManager flagManager;
    engine::ItemManager itemManager;

    // A save point: stores the snapshot of `sectionNo`, then makes `step` the saved step and that section its
    // entry.
    bool savePlayData(int step);
    // Loads the snapshot of that step or, failing that, of the nearest earlier step that has one, and makes
    // it the present step. With none at all the story starts over, and the answer is false.
    bool loadPlayData(int step);
    // Goes back to the saved step if play has run ahead of it, as it does inside a chain of timed questions.
    void dropUnsavedSteps();

    // False for a number out of range.
    bool saveSecInFlg(int section);
    // True only when the mark is new.
    bool saveEndClear(int ending) { return saveMark("endClearFlg", endClearFlg, ending); }
    bool saveBadEndClear(int badEnd) { return saveMark("badEndClearFlg", badEndClearFlg, badEnd); }
    bool saveStillClear(int still) { return saveMark("stillClearFlg", stillClearFlg, still); }
    bool saveEndReviewFlg(int ending) { return saveMark("endReviewPopFlg", endReviewPopFlg, ending); }

    // These set a field and store it.
    void saveReviewAnke(int answer) { saveNumber("reviewAnke", reviewAnke = answer); }
    void saveLoadOptionNG(int flag) { saveNumber("loadOptionNGFlg", loadOptionNGFlg = flag); }
    void upReviewFlg() { saveNumber("reviewFlg", reviewFlg = 1); }

    // These store a field that the caller has set.
    void setTextSpeed() { saveNumber("textSpeed", textSpeed); }
    void saveTutoFlg() { saveNumber("tutoFlg", tutoFlg); }
    void saveItemTutoFlg() { saveNumber("itemTutoFlg", itemTutoFlg); }
    void saveStartPopFlg() { saveNumber("startPopFlg", startPopFlg); }
    void saveFirstEndPopFlg() { saveNumber("firstEndPopFlg", firstEndPopFlg); }
    void saveDataReleaseFlg() { saveNumber("dataReleaseFlg", dataReleaseFlg); }
    void saveGameStartFlg();

    // The data reset is these three in turn: wipe the stores and the state, write the first record, open the
    // section stores.
    void delAllGameData();
    void createMainData();
    void createGameData();

private:
    void carryOverKeptMarks();
    void initGame();
    MyFileObject* sectionStore(int section) const;
    bool loadSectionData(int section);
    bool saveMark(const char* key, std::span<int> marks, int index);
    void saveNumber(const char* key, int number);

    std::string prefix_;
    int savedStep_ = 0;
};

} // namespace app
