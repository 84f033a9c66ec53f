/*
 * Runs the chapter map as a popup. _set takes in the player's progress, _open draws the current
 * chapter, and the arrow buttons go through turnTo to _reload, which keeps arrows, chapter frame
 * and chart in step. For a jump back, getSeqNo turns a section into a step of the history, and
 * idouSection hands that step to main and changes the scene. The history is held as a view, so the
 * list given to _set has to outlive its use here.
 */
#include "screen/map/MapPop.h"

#include <algorithm>

#include "app/Main.h"
#include "dialogs/DialogScene.h"
#include "engine/MapPro.h"
#include "platform/display/TextField.h"
#include "screen/map/LoadKakuninPop.h"

namespace screen {
namespace {

using engine::SectionPro;
using sound::SeRegister;

// The sections in which evidence is missing, which a player who has it all can no longer reach.
constexpr int kFirstUncounted = 615;
constexpr int kLastUncounted = 619;

std::string completionText(std::span<const int> secInFlgArray) {
    int counted = 0;
    int seen = 0;
    for (const auto& chapter : SectionPro::chapSctArray) {
        for (const int section : chapter) {
            // Has to come before the flag lookup, since an empty position is no section and so no
            // valid index.
            if (section == SectionPro::kEmptyPosition) continue;
            if (section >= kFirstUncounted && section <= kLastUncounted) continue;
            ++counted;
            if (secInFlgArray[section] > 0) ++seen;
        }
    }
    // Adding half of the divisor rounds to the nearest tenth: 2 of 3 seen gives (2000 + 1) / 3 =
    // 667, shown as 66.7%, where plain division would give 66.6%.
    const int tenths = (seen * 1000 + counted / 2) / counted;
    return "コンプリート：" + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

} // namespace

MapPop::MapPop(app::Main& main, dialogs::DialogScene& scene)
    : PopUp(main, "screen/map/MapPop", 0.5, 0.5),
      scene(scene),
      map_field(clip("map_field"), main, *this),
      confirmation_(add<LoadKakuninPop>(main, *this)) {
    child("clear_text").setMouseEnabled(false);
}

void MapPop::_init() {
    onTapWhileOpen("close_btn", [this] {
        playSound(SeRegister::SE_CLICK);
        scene.closeMapPop();
    });
    onTapWhileOpen("next_btn", [this] { turnTo(mapNo + 1); });
    onTapWhileOpen("prev_btn", [this] { turnTo(mapNo - 1); });
    // Reacts to the press instead of a tap, so the handler tests for itself that the popup is
    // open.
    onPress("help_btn", [this] {
        if (!isOpened()) return;
        scene.openMapHelpPop();
        playSound(SeRegister::SE_CLICK);
    });
    map_field._init();
    confirmation_._init();
    // A relative move: each further call of _init would shift these three again.
    for (const char* name : {"help_btn", "close_btn", "logo"}) child(name).moveBy(0, -main.stdY / 2.0);
}

void MapPop::_remove() {
    map_field._remove();
    PopUp::_remove();
    confirmation_._remove();
}

void MapPop::_set(int chapterNo, std::span<const int> secInFlgArray, std::span<const int> sequenceArray,
                  int sequenceNo) {
    mapNo = chapterNo;
    history_ = sequenceArray;
    for (int chapter = 0; chapter < engine::MapPro::MAP_NUM; ++chapter) {
        // The last chapter whose first section was seen decides, whatever gaps lie before it:
        // chapters 0 and 2 give 3.
        if (secInFlgArray[SectionPro::getSectionNo(chapter, 0)] > 0) mapNumMax = chapter + 1;
    }
    map_field._set(secInFlgArray, sequenceArray, sequenceNo);
    text("clear_text").setText(completionText(secInFlgArray));
}

void MapPop::_open() {
    PopUp::_open();
    // mapNo follows the arrows, so reopening without a new _set returns to the chart last shown.
    _reload(mapNo);
}

void MapPop::play_loop() {
    PopUp::play_loop();
    map_field.play_loop();
    confirmation_.play_loop();
}

void MapPop::idouSection(int sectionNo) {
    const int step = getSeqNo(sectionNo);
    if (step < 0) return;
    // Set before the move, so that a scene built during it already finds the step.
    main.sequenceNo = step;
    main.moveScene(app::Main::SCENE_GAME);
    playSound(SeRegister::SE_SELECT);
}

int MapPop::getSeqNo(int sectionNo) const {
    const auto step = std::find(history_.begin(), history_.end(), sectionNo);
    return step == history_.end() ? -1 : static_cast<int>(step - history_.begin());
}

void MapPop::openLoadKakuninPop(int sectionNo) {
    playSound(SeRegister::SE_POP_OPEN);
    confirmation_._set(sectionNo);
    confirmation_._open();
}

void MapPop::closeLoadKakuninPop() {
    playSound(SeRegister::SE_POP_CLOSE);
    confirmation_._close();
}

void MapPop::_reload(int number) {
    mapNo = number;
    // With mapNumMax at 3, chart 0 hides the left arrow and chart 2 the right one. Frames count
    // from 1, hence the + 1 below.
    child("prev_btn").setVisible(mapNo > 0);
    child("next_btn").setVisible(mapNo < mapNumMax - 1);
    clip("day_mc").gotoAndStop(mapNo + 1);
    map_field._reload(mapNo);
}

// An arrow is hidden where it would lead past the maps that the player has reached.
void MapPop::turnTo(int number) {
    playSound(SeRegister::SE_CLICK);
    _reload(number);
}

} // namespace screen
