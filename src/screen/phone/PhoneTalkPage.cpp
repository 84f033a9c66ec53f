/*
 * Draws one thread as a column of bubbles and scrolls it to its end. _open picks the thread and
 * starts the slide but draws no messages; _reload builds the bubbles and sets the target that
 * play_loop then approaches. Drawing also changes the play state, since her messages are flagged
 * as seen, so a list that shows unread marks is stale until reloaded.
 */
#include "screen/phone/PhoneTalkPage.h"

#include <algorithm>

#include "engine/Characters.h"
#include "screen/phone/TalkBox.h"
#include "screen/phone/Threads.h"

namespace screen {
namespace {

constexpr double kBubbleGap = 20;

} // namespace

PhoneTalkPage::PhoneTalkPage(platform::Clip& clip, app::PlayState& state)
    : clip_(clip),
      state_(state),
      _container(clip.clip("_in._container")),
      homeY_(_container.clip.y()),
      scrollToY(homeY_) {
    clip.onCue("opened", [this] { stat = STAT_OPENED; });
    // The one place that ends a close, so even a close without animation stays in STAT_CLOSING
    // until this cue.
    clip.onCue("closed", [this] { stat = STAT_CLOSED; });
}

void PhoneTalkPage::_open(int charaNo, bool animeFlg) {
    stat = animeFlg ? STAT_OPENING : STAT_OPENED;
    pageCharaNo = charaNo;
    clip_.show();
    clip_.clip("_in").gotoAndStop(charaNo);
    if (animeFlg) {
        clip_.gotoAndPlay(FRAME_OPEN);
    } else {
        clip_.gotoAndStop(FRAME_OPENED);
    }
}

void PhoneTalkPage::_close(bool animeFlg) {
    if (stat == STAT_CLOSED) return;
    stat = STAT_CLOSING;
    clip_.gotoAndPlay(animeFlg ? FRAME_CLOSE : FRAME_CLOSED);
}

void PhoneTalkPage::_reload(bool openFlg) {
    _container._clear();
    int index = 0;
    for (engine::TalkData& message : threadOf(state_, pageCharaNo)) {
        if (message.getCharaNo() == engine::kOre) {
            auto bubble = std::make_unique<TalkBox_S>(clip_.stage());
            // The memory holds an index into the whole thread, her messages included, which is why
            // index counts both kinds. A value of 2 labels the player's bubbles among messages 0
            // to 2.
            bubble->writeText(message.getMsg(), index <= state_.kidokuMemory[pageCharaNo]);
            _container._entry(std::move(bubble), TalkContainer::ALIGN_RIGHT, kBubbleGap);
        } else {
            auto bubble = std::make_unique<TalkBox_C>(clip_.stage(), pageCharaNo);
            bubble->writeText(message.getMsg());
            _container._entry(std::move(bubble), TalkContainer::ALIGN_LEFT, kBubbleGap);
            message.upCharaKidokuFlg();
        }
        ++index;
    }

    // A column 450 high overflows by 150 and its target lies 150 above homeY_; up to 300 it stays
    // at homeY_.
    const double overflow = std::max(_container.clip.height() - CONTAINER_SCROLL_HEIGHT, 0.0);
    scrollToY = homeY_ - overflow;
    if (openFlg || overflow == 0) _container.clip.setY(scrollToY);
}

void PhoneTalkPage::kidokuTalk(int charaNo, int kidokuNo) {
    if (charaNo == pageCharaNo) _container.kidoku(kidokuNo);
}

void PhoneTalkPage::play_loop() {
    // Stops exactly on the target: 20 away takes a step of 15, then one of 5.
    _container.clip.setY(std::max(_container.clip.y() - SCROLL_SPEED, scrollToY));
}

} // namespace screen
