/*
 * Moves through Outside, Inside and JustLeft as the story advances, and opens the chain's cards on
 * the way. A chain ends at the first section without a timed or item question. Unless
 * openATClearPop is called while that section is on show, the next advance opens the time-out or
 * fail card; a bad-end root holds the fail card back.
 */
#include "engine/scene/ATChain.h"

#include "app/Main.h"
#include "dialogs/ATClearPop.h"
#include "dialogs/ATFailPop.h"
#include "dialogs/ATStartPop.h"
#include "dialogs/ATTimeoutPop.h"
#include "dialogs/LimitQPop.h"
#include "engine/GameScene.h"

namespace engine {
namespace {

constexpr int kItemQuestionCount = 5;

} // namespace

void ATChain::followATChain(const Section& section) {
    switch (atTimeFlg) {
        case State::Outside:
            if (!section.isATTime()) return;
            atTimeFlg = State::Inside;
            return openCard(scene_.built(scene_.atStart_pop));
        case State::Inside:
            if (section.isATTime()) return;
            atTimeFlg = State::JustLeft;
            if (timeOutFlg) return openCard(scene_.built(scene_.atTimeout_pop));
            if (section.isBadEndRoot() || GameScene::isActive(scene_.atTimeout_pop)) return;
            return openCard(scene_.built(scene_.atFail_pop));
        case State::JustLeft:
            // A run of bad-end roots stays in JustLeft, so openATClearPop still works in the
            // section after it.
            if (!section.isBadEndRoot()) atTimeFlg = State::Outside;
    }
}

void ATChain::openLimitQPop(int questionNo) {
    // A new question wipes the time-out of the one before, so the last one decides the card.
    timeOutFlg = false;
    scene_.limitQ_pop->_set(main_.chapterNo, questionNo);
    scene_.limitQ_pop->_open();
    scene_.markAtGauge();
}

void ATChain::closeLimitQPop() {
    scene_.limitQ_pop->_close();
}

void ATChain::closeATStartPop() {
    scene_.atStart_pop->_close();
    // Chapters 1 to 6 size the gauge by their timed questions; elsewhere it is opened for five
    // item questions.
    const bool timed = main_.chapterNo >= 1 && main_.chapterNo < GameScene::kFinalChapter;
    scene_.openAtGauge(timed ? main_.questionTable.getLimQNum(main_.chapterNo) : kItemQuestionCount);
}

void ATChain::openATClearPop() {
    // Some of these sections follow the chain's last question directly.
    if (atTimeFlg == State::Inside && !scene_.section->isATTime()) atTimeFlg = State::JustLeft;
    if (atTimeFlg != State::JustLeft || GameScene::isActive(scene_.atTimeout_pop)) return;
    // Once Outside, the next followATChain opens no fail card for this chain, and a second call
    // here does nothing.
    atTimeFlg = State::Outside;
    scene_.closeAtGauge();
    openCard(scene_.built(scene_.atClear_pop));
}

void ATChain::closeATClearPop() {
    closeResultCard(*scene_.atClear_pop, GameScene::getDayNo(main_.sectionNo));
}

void ATChain::closeATFailPop() {
    closeResultCard(*scene_.atFail_pop, GameScene::getDayNo(main_.sectionNo));
}

void ATChain::closeATTimeoutPop() {
    closeResultCard(*scene_.atTimeout_pop, -1);
}

void ATChain::openCard(dialogs::PopUp& card) {
    scene_.closeInfoBar();
    card._open();
}

void ATChain::closeResultCard(dialogs::PopUp& card, int dayNo) {
    scene_.closeAtGauge();
    card._close();
    scene_.openInfoBar(dayNo);
}

} // namespace engine
