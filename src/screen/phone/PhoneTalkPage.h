#pragma once

#include "screen/Stat.h"
#include "screen/phone/TalkContainer.h"

namespace app {
struct PlayState;
}

namespace screen {

// ZAVO's talk page: one thread as a column of bubbles that scrolls to its end. A message of hers counts as
// seen once this page has drawn it.
class PhoneTalkPage {
public:
    static constexpr double CONTAINER_SCROLL_HEIGHT = 300;
    static constexpr double SCROLL_SPEED = 15;

    PhoneTalkPage(platform::Clip& clip, app::PlayState& state);
    PhoneTalkPage(const PhoneTalkPage&) = delete;
    PhoneTalkPage& operator=(const PhoneTalkPage&) = delete;

    void _open(int charaNo, bool animeFlg);
    void _close(bool animeFlg);
    bool isOpened() const { return stat == STAT_OPENED; }
    // Also while it slides in or out.
    bool isActive() const { return stat != STAT_CLOSED; }
    int getPageCharaNo() const { return pageCharaNo; }
    // Makes the bubbles afresh, and scrolls to the last one or, with `openFlg`, shows it at once.
    void _reload(bool openFlg = false);
    // Labels the player's bubbles up to that index as read, if the page shows that thread.
    void kidokuTalk(int charaNo, int kidokuNo);
    void play_loop();

private:
    platform::Clip& clip_;
    const int FRAME_OPEN = clip_.frameOf("FRAME_OPEN");
    const int FRAME_OPENED = clip_.frameOf("FRAME_OPENED");
    const int FRAME_CLOSE = clip_.frameOf("FRAME_CLOSE");
    const int FRAME_CLOSED = clip_.frameOf("FRAME_CLOSED");
    app::PlayState& state_;
    TalkContainer _container;
    const double homeY_;
    double scrollToY;
    Stat stat = STAT_CLOSED;
    int pageCharaNo = 1;
};

} // namespace screen
