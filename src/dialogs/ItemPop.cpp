/*
 * Runs the item carousel in two modes, told apart by the question number: browsing, where a tap on
 * the background closes it, and answering, where the chosen item is presented and judged. _set
 * builds the list before _open draws it. play_loop steps the timeline by hand for opening, closing
 * and sideways moves, all of which share moveCnt. The verdict goes out through reportVerdict.
 */
#include "dialogs/ItemPop.h"

#include <algorithm>

#include "app/Main.h"
#include "dialogs/Verdict.h"
#include "engine/GameScene.h"
#include "engine/ItemManager.h"
#include "engine/ItemPro.h"
#include "platform/display/TextField.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

namespace {

using engine::ItemPro;

constexpr double OPEN_SEC = 0.54;
constexpr double CLOSE_SEC = 0.54;
constexpr int FRAME_OPEN = 15;
constexpr int FRAME_CLOSE = 15;
constexpr int FRAME_MOVE = 3;

} // namespace

ItemPop::ItemPop(app::Main& main, engine::GameScene& scene)
    : PopUp(main, "dialogs/ItemPop", OPEN_SEC, CLOSE_SEC, FADE_TYPE_CANCEL, 0, main.stdY), scene(scene) {}

void ItemPop::_init() {
    // A question can't be dodged by tapping beside the card.
    onTap("haikei_mc", [this] {
        if (_isActive() && !asking()) scene.closeItemPop();
    });
    onTapWhileOpen("prev_btn", [this] { startMove(MOVE_LEFT); });
    onTapWhileOpen("next_btn", [this] { startMove(MOVE_RIGHT); });
    onTapWhileOpen("select_btn", [this] { asking() ? present() : refuse(); });
}

void ItemPop::_set(const engine::ItemManager& itemManager, int questionNo) {
    itemArray.clear();
    for (const int item : itemManager.getItemArray()) {
        if (item > ItemPro::ITEM_NONE) itemArray.push_back(item);
    }
    // The selection survives from the last showing and is clamped to the new list: 4 with three
    // items becomes 2. An empty list gives 0, which itemAt answers with ITEM_NONE.
    selectNo = std::max(0, std::min(selectNo, itemNumMax() - 1));
    selectFlg = false;
    itemQNo = questionNo;
    if (asking()) clip("question_logo._in").gotoAndStop(itemQNo + 1);
}

void ItemPop::_open() {
    PopUp::_open();
    gotoAndStop("FRAME_CLOSED");
    moveCnt = 1;
    rlMoveFlg = MOVE_NONE;
    _reload();
    clip("select_btn").gotoAndStop(1);
    child("browse_hint").setVisible(!asking());
    if (asking()) clip("question_logo").gotoAndPlay("FRAME_OPEN");
}

void ItemPop::_close() {
    PopUp::_close();
    moveCnt = 1;
    if (asking()) clip("question_logo").gotoAndPlay("FRAME_CLOSE");
}

// Redraws the selected item and its two neighbours; at the ends of the list the missing
// neighbour's button is hidden.
void ItemPop::_reload() {
    const auto showItem = [this](const std::string& button, int index) {
        clip(button + "._icon").gotoAndStop(itemAt(index) + 1);
    };
    showItem("prev_btn", selectNo - 1);
    showItem("select_btn", selectNo);
    showItem("next_btn", selectNo + 1);
    child("prev_btn").setVisible(selectNo > 0);
    child("next_btn").setVisible(selectNo < itemNumMax() - 1);
    text("select_btn.name_text").setText(ItemPro::getItemName(itemAt(selectNo)));
    text("select_btn.setsumei_text").setText(ItemPro::getItemSetsumei(itemAt(selectNo)));
}

int ItemPop::itemAt(int index) const {
    return index >= 0 && index < itemNumMax() ? itemArray[index] : ItemPro::ITEM_NONE;
}

void ItemPop::play_loop() {
    PopUp::play_loop();
    if (stat == STAT_OPENING) {
        // moveCnt starts at 1, so this shows frames 2 to 15 and then rests on the label.
        gotoAndStop(moveCnt < FRAME_OPEN ? ++moveCnt : frameOf("FRAME_OPENED"));
    } else if (stat == STAT_CLOSING && !selectFlg) {
        // Closing steps backwards from frame 13. After an item is presented this is skipped, or it
        // would overwrite the selection animation.
        gotoAndStop(moveCnt < FRAME_CLOSE ? FRAME_CLOSE - ++moveCnt : frameOf("FRAME_CLOSED"));
    } else if (isOpened() && rlMoveFlg != MOVE_NONE) {
        stepMove();
    }
}

// Changes selectNo at once, while the card keeps the old item until stepMove ends with _reload.
// Taps during a move or past either end are ignored.
void ItemPop::startMove(Move move) {
    const int target = selectNo + (move == MOVE_LEFT ? -1 : 1);
    if (rlMoveFlg != MOVE_NONE || target < 0 || target >= itemNumMax()) return;
    selectNo = target;
    rlMoveFlg = move;
    // A move to the left shows offsets 1 and 2 of its frames, one to the right 0, 1 and 2.
    moveCnt = move == MOVE_LEFT ? 1 : 0;
    playSound(SeRegister::SE_CLICK2);
}

void ItemPop::stepMove() {
    if (moveCnt < FRAME_MOVE) {
        gotoAndStop((rlMoveFlg == MOVE_LEFT ? FRAME_LEFT : FRAME_RIGHT) + moveCnt++);
        return;
    }
    rlMoveFlg = MOVE_NONE;
    gotoAndStop("FRAME_OPENED");
    _reload();
}

void ItemPop::present() {
    // Must be set before the scene closes the dialog, because play_loop checks it while closing.
    selectFlg = true;
    _reload(); // A move may be under way, with the old item still on the card.
    gotoAndPlay(FRAME_SELECT);
    clip("select_btn").gotoAndPlay(2);
    scene.closeItemPop();
    playSound(SeRegister::SE_ITEM_USE);
    const int item = itemAt(selectNo);
    // With an empty list the item is ITEM_NONE, which never counts as right. A right item reports
    // choice 0 with 1 point, any other choice 1 with 0 points.
    const bool right = item != ItemPro::ITEM_NONE && item == ItemPro::getEvidenceFor(main.sectionNo);
    reportVerdict(main, scene, right ? 0 : 1, right ? 1 : 0);
}

// While browsing there is nothing to answer, so a tap on the item just replays its description
// with a beep.
void ItemPop::refuse() {
    playSound(SeRegister::SE_CANCEL);
    gotoAndPlay(FRAME_BEEP);
    setsumei_mc.gotoAndPlay(2);
}

} // namespace dialogs
