/*
 * Switches the story screen between its top bar and the dialogs a player can step aside to.
 * Closing goes mostly through closeToStory, which asks for the bar again only if the dialog was
 * active. The progress map works in two steps: setMap2Pop gives it the section where a choice was
 * made, and openMap2Pop later gives it the section reached. Main's tutoFlg decides whether that
 * map is available, and moves on when its tutorial showing closes.
 */
#include "engine/scene/MenuFlow.h"

#include "app/Main.h"
#include "dialogs/HappyEndPop.h"
#include "dialogs/LogPop.h"
#include "dialogs/MenuPop.h"
#include "dialogs/SettingPop.h"
#include "dialogs/TitleBackPop.h"
#include "engine/GameScene.h"
#include "screen/map/Map2Pop.h"
#include "screen/map/MapHelpPop.h"
#include "screen/map/MapPop.h"

namespace engine {
namespace {

using screen::Map2Pop;

// The values of Main's tutoFlg.
constexpr int kGaugeHelpSeen = 1;
constexpr int kMapHelpSeen = 2;

} // namespace

void MenuFlow::openMenuPop() {
    scene_.closeInfoBar();
    scene_.popOpen(*scene_.menu_pop);
}

void MenuFlow::closeMenuPop() {
    closeToStory(*scene_.menu_pop);
}

void MenuFlow::openLogPop() {
    openFromMenu(*scene_.log_pop);
}

void MenuFlow::closeLogPop() {
    closeToStory(*scene_.log_pop);
}

void MenuFlow::openSettingPop() {
    openFromMenu(*scene_.setting_pop);
}

void MenuFlow::closeSettingPop() {
    closeToStory(*scene_.setting_pop);
}

void MenuFlow::openTitleBackPop() {
    scene_.titleBack_pop->_set(scene_.playMode);
    openFromMenu(*scene_.titleBack_pop);
    scene_.raise(*scene_.titleBack_pop);
}

void MenuFlow::closeTitleBackPop() {
    closeToStory(*scene_.titleBack_pop);
}

void MenuFlow::openMapPop() {
    scene_.closeInfoBar();
    scene_.map_pop->_set(main_.chapterNo, main_.secInFlgArray, main_.sequenceArray, main_.sequenceNo);
    scene_.popOpen(*scene_.map_pop);
    // The bad end card is built on first use and so lies above the map, which was built with the
    // scene. Without the raise the map would open behind it.
    if (GameScene::isActive(scene_.happyEnd_pop)) scene_.raise(*scene_.map_pop);
}

void MenuFlow::closeMapPop() {
    closeToStory(*scene_.map_pop);
}

void MenuFlow::openMapHelpPop() {
    scene_.popOpen(*scene_.mapHelp_pop);
    scene_.raise(*scene_.mapHelp_pop); // At a bad end the map itself has been raised.
}

void MenuFlow::closeMapHelpPop() {
    scene_.popClose(*scene_.mapHelp_pop);
}

bool MenuFlow::setMap2Pop() {
    if (!progressMapUnlocked()) return false;
    scene_.map2_pop->_set1(main_.chapterNo, main_.sectionNo);
    return true;
}

bool MenuFlow::openMap2Pop() {
    // All refusals come before closeInfoBar, so a false answer leaves the top bar as it was.
    if (!progressMapUnlocked() || !scene_.map2_pop->isOpenable() || scene_.isActiveAnyPopUp()) return false;
    if (scene_.section->isBadEnd() || scene_.section->isEnd()) return false;
    scene_.closeInfoBar();
    scene_.map2_pop->_set2(main_.sectionNo,
                           main_.tutoFlg == kGaugeHelpSeen ? Map2Pop::kTutorial : Map2Pop::kNormal);
    scene_.popOpen(*scene_.map2_pop);
    return true;
}

bool MenuFlow::openMap2Pop_ending(int sectionNo) {
    if (!scene_.map2_pop->isOpenable()) return false;
    scene_.map2_pop->_set2(sectionNo, Map2Pop::kRetry);
    scene_.popOpen(*scene_.map2_pop);
    scene_.raise(*scene_.map2_pop);
    return true;
}

void MenuFlow::closeMap2Pop() {
    // A close that finds the map inactive must not count as the tutorial having been seen, so the
    // flag moves from 1 to 2 only after a real close.
    if (!closeToStory(*scene_.map2_pop) || main_.tutoFlg != kGaugeHelpSeen) return;
    main_.tutoFlg = kMapHelpSeen;
    main_.saveTutoFlg();
}

bool MenuFlow::progressMapUnlocked() const {
    // With tutoFlg at 1 the map stays locked in chapter 0 and is available from chapter 1 on,
    // where openMap2Pop shows it as the tutorial. Chapter 0 needs the flag at 2.
    return main_.tutoFlg >= (main_.chapterNo == 0 ? kMapHelpSeen : kGaugeHelpSeen);
}

// In this order the menu's close does not bring the top bar back.
void MenuFlow::openFromMenu(dialogs::PopUp& dialog) {
    // The new dialog is already active when closeMenuPop asks for the bar, so isInfoBarCovered
    // holds and openInfoBar returns without doing anything.
    dialog._open();
    closeMenuPop();
    playSound(sound::SeRegister::SE_POP_OPEN);
}

bool MenuFlow::closeToStory(dialogs::PopUp& dialog) {
    if (!scene_.popClose(dialog)) return false;
    scene_.openInfoBar();
    return true;
}

} // namespace engine
