/*
 * Opens and closes the cards around the story and hands control back to the section or the scene
 * afterwards. A section waits behind the start card or a day card, and its first page loads when
 * that card closes.
 */
#include "engine/scene/CardFlow.h"

#include "app/Main.h"
#include "dialogs/ContinuePop.h"
#include "dialogs/DayStartPop.h"
#include "dialogs/EndingPop.h"
#include "dialogs/FakeLoadPop.h"
#include "dialogs/HappyEndPop.h"
#include "dialogs/StartPop.h"
#include "engine/GameScene.h"

namespace engine {
namespace {

constexpr double kChapterEndFadeSeconds = 2.5;

} // namespace

void CardFlow::openStartPop() {
    scene_.built(scene_.start_pop)._open();
}

void CardFlow::closeStartPop() {
    scene_.start_pop->_close();
    scene_.section->_start();
    main_.startPopFlg = 1;
    main_.saveStartPopFlg();
    scene_.openInfoBar(main_.chapterNo);
}

void CardFlow::openDayStartPop(int dayNo) {
    scene_.built(scene_.dayStart_pop)._set(dayNo);
    scene_.dayStart_pop->_open();
    scene_.closeInfoBar();
}

void CardFlow::closeDayStartPop() {
    scene_.dayStart_pop->_close();
    const bool finalChapter = main_.chapterNo >= GameScene::kFinalChapter;
    // In the final chapter the chapter number no longer tells the day, so the day is taken from
    // the section. The bar opens before _start, so a first page that asks for it to be closed gets
    // its way.
    scene_.openInfoBar(finalChapter ? GameScene::getDayNo(main_.sectionNo) : main_.chapterNo);
    scene_.section->_start();
}

void CardFlow::openFakeLoadPop() {
    scene_.closeInfoBar();
    scene_.fakeLoad_pop->_open();
}

void CardFlow::closeFakeLoadPop() {
    scene_.fakeLoad_pop->_close();
    scene_.openInfoBar();
    // The page that opened this card needs no tap: closing the card moves the story on.
    scene_.toNext();
}

void CardFlow::openContinuePop() {
    // Panels that the player may have open are closed first, so none stays up with the card.
    scene_.closeItemPop();
    scene_.closeMapPop();
    scene_.closeMenuPop();
    scene_.closeLogPop();
    scene_.closeTitleBackPop();
    scene_.closeSettingPop();
    scene_.closeInfoBar();
    scene_.built(scene_.continue_pop)._open();
    scene_.stopAd();
}

void CardFlow::closeContinuePop() {
    main_.moveScene(app::Main::SCENE_GAME);
    main_.bgmMaster.setMainSound(0, kChapterEndFadeSeconds);
}

void CardFlow::openEndingPop(int endNo) {
    scene_.closeInfoBar();
    scene_.built(scene_.ending_pop)._set(endNo);
    scene_.ending_pop->_open();
    scene_.raise(scene_.child("close_btn")); // A replay's way out.
}

void CardFlow::openHappyEndPop(int badEndNo) {
    scene_.closeInfoBar();
    scene_.built(scene_.happyEnd_pop)._set(badEndNo);
    scene_.happyEnd_pop->_open();
}

} // namespace engine
