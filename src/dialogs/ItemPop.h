#pragma once

#include "dialogs/PopUp.h"

namespace engine {
class GameScene;
class ItemManager;
} // namespace engine

namespace dialogs {

// The carousel of the items that the player holds: to browse, or to present one in answer to an item
// question.
class ItemPop : public PopUp {
public:
    ItemPop(app::Main& main, engine::GameScene& scene);

    void _init() override;
    // Without a question number the list is for browsing.
    void _set(const engine::ItemManager& itemManager, int questionNo = -1);
    void _open() override;
    void _close() override;
    void play_loop() override;

private:
    enum Move { MOVE_NONE, MOVE_RIGHT, MOVE_LEFT };

    void _reload();
    void startMove(Move move);
    void stepMove();
    void present();
    void refuse();
    bool asking() const { return itemQNo >= 0; }
    int itemNumMax() const { return static_cast<int>(itemArray.size()); }
    // ITEM_NONE outside the list.
    int itemAt(int index) const;

    engine::GameScene& scene;
    const int FRAME_LEFT = frameOf("FRAME_LEFT");
    const int FRAME_RIGHT = frameOf("FRAME_RIGHT");
    const int FRAME_SELECT = frameOf("FRAME_SELECT");
    const int FRAME_BEEP = frameOf("FRAME_BEEP");
    platform::Clip& setsumei_mc = clip("setsumei_mc");
    std::vector<int> itemArray;
    int selectNo = 0;
    int itemQNo = -1;
    int moveCnt = 0;
    Move rlMoveFlg = MOVE_NONE;
    bool selectFlg = false;
};

} // namespace dialogs
