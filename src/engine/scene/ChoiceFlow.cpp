/*
 * Handles what a page asks of the player and carries the result to the section, the gauges and the
 * items. Promised points gather in gaugeAddPoint, clearYokokuCharaP leads to the card that shows
 * them, and closeGaugePop adds them to the real gauges. Several closing calls end in toNext, so
 * they must not run twice for one card.
 */
#include "engine/scene/ChoiceFlow.h"

#include <utility>

#include "app/Main.h"
#include "dialogs/GaugeEffPop.h"
#include "dialogs/GaugePop.h"
#include "dialogs/ItemGetPop.h"
#include "dialogs/ItemPop.h"
#include "dialogs/SelectPop.h"
#include "dialogs/TPPop.h"
#include "dialogs/Tuto1Pop.h"
#include "dialogs/Tuto2Pop.h"
#include "engine/Characters.h"
#include "engine/GameScene.h"

namespace engine {
namespace {

constexpr int kEvidenceMissingBranch = 2;
// The answers after which the second woman's gauge is introduced.
constexpr int kFirstIntroduction = 220;
constexpr int kLastIntroduction = 222;

bool isWoman(int charaNo) {
    return charaNo == kKano || charaNo == kGal;
}

} // namespace

// The branch goes to the section for its next advance, and into the flags under the section's
// number, where later sections can read it, as section 1 does with section 0's.
void ChoiceFlow::setSelectNo(int branch) {
    if (!scene_.section) return;
    scene_.section->setSelectNo(branch);
    main_.flagManager.setObjStat(FlagManager::sectionKey(main_.sectionNo), branch);
    scene_.setMap2Pop();
}

void ChoiceFlow::openSelectPop(int questionNo) {
    scene_.select_pop->_set(main_.chapterNo, questionNo);
    scene_.select_pop->_open();
}

void ChoiceFlow::closeSelectPop() {
    scene_.select_pop->_close();
}

void ChoiceFlow::openTpPop(std::string_view title, std::span<const std::string_view> texts) {
    scene_.closeInfoBar();
    scene_.tp_pop->_set(title, texts);
    scene_.tp_pop->_open();
}

void ChoiceFlow::closeTpPop() {
    scene_.tp_pop->_close();
}

void ChoiceFlow::call_tpPopClosed() {
    scene_.openInfoBar();
    scene_.toNext();
}

void ChoiceFlow::setYokokuCharaP(int charaNo, int points) {
    // gaugeAddPoint is indexed by character number minus 1. Points for anyone but the two women
    // are dropped.
    if (isWoman(charaNo)) main_.gaugeAddPoint[charaNo - 1] += points;
    scene_.blinkGauges(true);
}

void ChoiceFlow::clearYokokuCharaP(int charaNo) {
    if (!isWoman(charaNo)) return;
    scene_.blinkGauges(false);
    const bool introduction = main_.sectionNo >= kFirstIntroduction && main_.sectionNo <= kLastIntroduction;
    // Section 221 in gauge mode 1 shows the introduction first; section 223 goes straight to the
    // gauge card.
    if (!introduction || main_.gaugeModeStat != 1) return openGaugePop();
    scene_.built(scene_.gaugeEff_pop)._set(main_.gaugePoint);
    scene_.gaugeEff_pop->_open();
}

void ChoiceFlow::closeGaugeEffPop() {
    scene_.gaugeEff_pop->_close();
    // The mode has to change before openGaugePop, which hands it to the card.
    main_.changeGaugeMode(app::Main::CHARA_NUM);
    openGaugePop();
}

void ChoiceFlow::openGaugePop() {
    scene_.closeInfoBar();
    scene_.gauge_pop->_set(main_.gaugeModeStat, main_.gaugePoint, main_.gaugeAddPoint);
    scene_.gauge_pop->_open();
}

void ChoiceFlow::closeGaugePop() {
    for (const int charaNo : {kKano, kGal}) {
        // Taking the points out as they are added lets this run twice: 15 pending points add 15,
        // then 0. The first tutorial relies on that, as closeTuto1Pop comes back through here.
        main_.addCharaP(charaNo, std::exchange(main_.gaugeAddPoint[charaNo - 1], 0));
    }
    if (main_.tutoFlg == 0) {
        scene_.gauge_pop->stopAd();
        return openTuto1Pop();
    }
    scene_.gauge_pop->_close();
    scene_.openInfoBar();
}

void ChoiceFlow::call_closedGaugePop() {
    scene_.toNext();
}

void ChoiceFlow::openTuto1Pop(int helpMode) {
    if (helpMode == 1) scene_.closeInfoBar();
    scene_.built(scene_.tuto1_pop)._set(helpMode);
    scene_.popOpen(*scene_.tuto1_pop);
}

void ChoiceFlow::closeTuto1Pop(int helpMode) {
    if (!scene_.popClose(*scene_.tuto1_pop)) return;
    if (helpMode == 1) return scene_.openInfoBar();
    main_.tutoFlg = 1;
    main_.saveTutoFlg();
    closeGaugePop();
}

void ChoiceFlow::openItemGetPop(int itemNo) {
    if (main_.itemManager.addItem(itemNo)) main_.itemManager.saveItem(main_.so_main);
    scene_.itemGet_pop->_set(itemNo);
    scene_.itemGet_pop->_open();
}

void ChoiceFlow::closeItemGetPop() {
    // Keeps a call without an active card from advancing the story.
    if (!scene_.itemGet_pop->_isActive()) return;
    scene_.itemGet_pop->_close();
    if (main_.itemTutoFlg == 0) {
        scene_.popOpen(scene_.built(scene_.tuto2_pop));
    } else {
        scene_.toNext();
    }
}

void ChoiceFlow::closeTuto2Pop() {
    if (!scene_.popClose(*scene_.tuto2_pop)) return;
    main_.itemTutoFlg = 1;
    main_.saveItemTutoFlg();
    scene_.toNext();
}

void ChoiceFlow::useItem(int itemNo) {
    if (!main_.itemManager.isExistItem(itemNo)) return;
    main_.itemManager.delItem(itemNo);
    main_.itemManager.saveItem(main_.so_main);
}

void ChoiceFlow::openItemPop(int itemQNo) {
    // A negative itemQNo opens the item page without a question, so no evidence is needed. Where
    // evidence is missing, the branch is set before toNext because the advance reads it.
    if (itemQNo >= 0 && !main_.itemManager.isExistItem(ItemPro::getEvidenceFor(main_.sectionNo))) {
        setSelectNo(kEvidenceMissingBranch);
        return scene_.toNext();
    }
    scene_.showItemBtn(false);
    scene_.item_pop->_set(main_.itemManager, itemQNo);
    scene_.popOpen(*scene_.item_pop);
    scene_.markAtGauge();
}

void ChoiceFlow::closeItemPop() {
    // The page may be told to close when it is not up, so the button comes back only if popClose
    // reports a close.
    if (scene_.popClose(*scene_.item_pop)) scene_.showItemBtn(true);
}

} // namespace engine
