#pragma once

#include <string_view>

#include "screen/phone/PhoneListPage.h"
#include "screen/phone/PhonePhonePage.h"
#include "screen/phone/PhoneTalkPage.h"

namespace screen {

// The messenger ZAVO: the list of threads, with the talk page and the call screen in front of it. It writes
// the story's messages and the women's read marks straight into the play state, so a snapshot saves what it
// shows.
class Smapho {
public:
    Smapho(platform::Clip& clip, app::PlayState& state, sound::SeMaster& seMaster);

    void _open() { list_page._reload(); }
    void play_loop() { talk_page.play_loop(); }

    // Her message, or with `oreFlg` the player's; his goes to the talk page's thread if `charaNo` is 0.
    void addTalkData(int charaNo, bool oreFlg, std::string_view msg);
    // She has read her whole thread.
    void kidokuTalkData(int charaNo);
    void openTalkPage(int charaNo, bool animeFlg = false);
    void closeTalkPage(bool animeFlg = false) { talk_page._close(animeFlg); }
    void openPhonePage(int charaNo) { setPhoneStat(PhonePhonePage::STAT_DEFAULT, charaNo); }
    void closePhonePage() { phone_page._close(); }
    // `oreActionFlg` says that it was the player who hung up.
    void setPhoneStat(int phoneStat, int charaNo = 0, bool oreActionFlg = false);
    void dispScreenShot() { ss_mc.gotoAndPlay("FRAME_START"); }

private:
    app::PlayState& state_;
    PhoneListPage list_page;
    PhoneTalkPage talk_page;
    PhonePhonePage phone_page;
    platform::Clip& ss_mc;
};

} // namespace screen
