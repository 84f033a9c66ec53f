/*
 * Runs the story screen from set-up to removal, on top of a play state that it shares with main.
 * The constructor loads that state or makes one for a replay, then builds the dialogs. _init() has
 * to be called until it returns true, and _start() then connects the frame loop and opens either a
 * card or the section. Taps move the story only while takesTaps() allows it. _remove() disconnects
 * the input and, after a replay, loads the player's own state again.
 */
#include "engine/GameScene.h"

#include "app/Main.h"
#include "dialogs/FakeLoadPop.h"
#include "dialogs/GaugePop.h"
#include "dialogs/ItemPop.h"
#include "dialogs/LimitQPop.h"
#include "dialogs/LogPop.h"
#include "dialogs/MenuPop.h"
#include "dialogs/SelectPop.h"
#include "dialogs/SettingPop.h"
#include "dialogs/TPPop.h"
#include "dialogs/TitleBackPop.h"
#include "platform/display/Stage.h"
#include "screen/map/Map2Pop.h"
#include "screen/map/MapHelpPop.h"
#include "screen/map/MapPop.h"
#include "screen/phone/PhonePop.h"

namespace engine {

using platform::Pointer;
using platform::PointerEvent;
using sound::SeRegister;

// The bases receive the scene before its members main and playMode are initialised, so a base
// constructor must not use those members or call replaying().
GameScene::GameScene(app::Main& main, int playMode)
    : Scene(main.stage(), "screen/GameScene"),
      SceneDialogs(main, *this),
      StoryScreen(main, *this, *this),
      PhoneControl(main, *this, clip("phone_pop")),
      StoryTimers(main, *this),
      StoryStepper(main, *this),
      ChoiceFlow(main, *this),
      ATChain(main, *this),
      MenuFlow(main, *this),
      CardFlow(main, *this),
      main(main),
      playMode(playMode) {
    if (replaying()) {
        enterReplay();
    } else {
        main.loadPlayData(main.sequenceNo);
    }
    buildDialogs();
    stackChildren();
}

// A replay has a play state of its own. Only the gauges, which the collection has preset, go into it.
void GameScene::enterReplay() {
    app::PlayState replay;
    replay.gaugePoint = main.gaugePoint;
    replay.chapterNo = kFinalChapter;
    // Ending 1 starts at section 606. A playEndNo outside 0 to 5 gives -1, which
    // loadFirstSection() replaces with the first section of the final chapter.
    replay.sectionNo = EndPro::getSectionNo(main.playEndNo, 0);
    replay.changeSmaphoMode(app::Main::CHARA_NUM);
    // Assigns only the PlayState part of main and leaves the rest as it was. The gauges have to be
    // copied out before this, since it overwrites them.
    static_cast<app::PlayState&>(main) = replay;
}

// Resets the state before loading, so that nothing from the replay survives in a field that the
// load leaves alone.
void GameScene::leaveReplay() {
    static_cast<app::PlayState&>(main) = {};
    main.loadPlayData(main.sequenceNo);
}

// The list is the stacking order: the top bar covers the question dialogs but lies under the item
// dialog, and close_btn stays above all dialogs in the list.
void GameScene::stackChildren() {
    const std::initializer_list<Node*> backToFront = {&child("map_btn"),  &child("item_btn"),
                                                      limitQ_pop,         select_pop,
                                                      &child("info_bar"), item_pop,
                                                      &child("at_gauge"), map_pop,
                                                      map2_pop,           gauge_pop,
                                                      fakeLoad_pop,       tp_pop,
                                                      menu_pop,           titleBack_pop,
                                                      setting_pop,        log_pop,
                                                      mapHelp_pop,        &child("close_btn"),
                                                      &child("kakushi0"), &child("kakushi1")};
    for (Node* node : backToFront) raise(*node);
}

// Does one step per call and returns true on the fourth, when initCnt has reached 3. The section
// loads last because it needs the screen and the dialogs.
bool GameScene::_init() {
    switch (initCnt) {
        case 0:
            initScreen();
            initDialogs();
            break;
        case 1: listenForInput(); break;
        case 2: loadFirstSection(); break;
        default: return true;
    }
    ++initCnt;
    return false;
}

void GameScene::listenForInput() {
    listeners_.push_back(
        child("serif_board").listen(Pointer::Press, [this](const PointerEvent&) { _tap_field(); }));
    listeners_.push_back(child("tap_field").listen(Pointer::Press, [this](const PointerEvent&) {
        // While the dialogue window is open, its own listener takes the press. Without this test,
        // a press that reached both would advance the story twice.
        if (!isSerifBoardOpen()) _tap_field();
    }));
    onTap("info_bar.menu_btn", [this] {
        main.seMaster.playSound(SeRegister::SE_CLICK);
        openMenuPop();
    });
    onTap("info_bar.gauge", [this] {
        main.seMaster.playSound(SeRegister::SE_CLICK);
        openTuto1Pop(1);
    });
    onTap("map_btn", [this] {
        if (!isMapBtnActive()) return;
        main.seMaster.playSound(SeRegister::SE_CLICK);
        openMapPop();
    });
    onTap("item_btn", [this] {
        if (!isItemBtnActive()) return;
        main.seMaster.playSound(SeRegister::SE_CLICK3);
        openItemPop();
    });
    if (replaying()) onTap("close_btn", [this] { openTitleBackPop(); });
}

// The listener outlives this call, so it holds its own copy of the action. A release that
// main.isTap() rejects does nothing.
void GameScene::onTap(std::string_view path, std::function<void()> action) {
    listeners_.push_back(child(path).listen(Pointer::Release, [this, action](const PointerEvent& event) {
        if (main.isTap(event)) action();
    }));
}

bool GameScene::takesTaps() const {
    return !isFading() && !timersRefuseTaps() && !holdsTheStory();
}

// A tap that advanceText() uses up stays on the page. Only when it returns false does the story go
// on, and a refused tap does not even reach the text.
void GameScene::_tap_field() {
    if (takesTaps() && !advanceText()) toNext();
}

void GameScene::loadFirstSection() {
    closeAllCtrl();
    if (main.sectionNo < 0) main.sectionNo = SectionPro::getSectionNo(main.chapterNo, 0);
    loadSection(main.sectionNo);
    // A replay returns before the save, so that its state is not written over the player's
    // progress. It also keeps close_btn, its way back to the title.
    if (replaying()) return;
    main.savePlayData(main.sequenceNo);
    child("close_btn").hide();
}

void GameScene::_start() {
    main.bgmMaster.setMainSound(0, 1, 0);
    // Connected before the early returns below, so that frames already run while a card is open.
    listeners_.push_back(stage().onFrame([this] { play_loop(); }));
    if (!section) return;

    // A card that opens here starts the section when it closes.
    const int chapterNo = main.chapterNo;
    // The final chapter, and with it a replay, opens no card and no top bar here.
    if (chapterNo < kFinalChapter) {
        if (chapterNo == 0 && main.startPopFlg == 0) return openStartPop();
        // The day card belongs to the first section of a chapter. Play that resumes further into
        // the day goes straight to the section.
        if (chapterNo > 0 && main.sectionNo == SectionPro::getSectionNo(chapterNo, 0)) {
            return openDayStartPop(chapterNo);
        }
        openInfoBar(chapterNo);
    }
    section->_start();
}

void GameScene::play_loop() {
    dropRetiredSections();
    stepDialogs();
    if (!isPhoneAsleep()) phone->play_loop();
    stepBars();
    showTapHint(takesTaps() && !isSerifBoardOpen(), phone->_isActive());
    // Dialogs, the phone and the bars have moved by now. A pause holds back only the waits, the
    // dialogue window and the bottom parts.
    if (isPopUpPause()) return;
    stepTimers();
    stepSerifBoard();
    placeBottomParts();
}

void GameScene::startAd() {
    main.ad_fotter._start();
}

void GameScene::stopAd() {
    main.ad_fotter._stop();
    main.ad_300_250._stop();
    main.ad_450_375._stop();
}

// The listeners go before the screen and the dialogs that they call into. The replay state is
// dropped last, after everything that was shown with it.
void GameScene::_remove() {
    main.seMaster.stopAllSound();
    listeners_.clear();
    removeScreen();
    removeDialogs();
    if (replaying()) leaveReplay();
}

} // namespace engine
