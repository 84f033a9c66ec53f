#pragma once

#include <span>

#include "dialogs/PopUp.h"
#include "screen/map/MapField.h"

namespace dialogs {
class DialogScene;
}

namespace screen {

class LoadKakuninPop;

// The chapter map. The player leafs through the charts of the chapters reached so far, sees how much of the
// story is complete, and can jump back to a section of the history.
class MapPop : public dialogs::PopUp {
public:
    MapPop(app::Main& main, dialogs::DialogScene& scene);

    void _init() override;
    void _remove() override;
    // Keeps views of both lists.
    void _set(int chapterNo, std::span<const int> secInFlgArray, std::span<const int> sequenceArray,
              int sequenceNo);
    void _open() override;
    void play_loop() override;

    // Starts a new game scene at that section, if the history holds it.
    void idouSection(int sectionNo);
    // The first step of the history that holds the section, or -1.
    int getSeqNo(int sectionNo) const;
    void openLoadKakuninPop(int sectionNo);
    void closeLoadKakuninPop();

private:
    void _reload(int number);
    void turnTo(int number);

    dialogs::DialogScene& scene;
    MapField map_field;
    LoadKakuninPop& confirmation_;
    std::span<const int> history_;
    int mapNo = 0;
    int mapNumMax = 0;
};

} // namespace screen
