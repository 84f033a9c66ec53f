/*
 * Passes the story's calls on to the list, talk and call pages. Messages and read marks go into
 * the shared play state first, and the pages then redraw from it. The talk page is reloaded before
 * the list, because drawing her messages flags them as seen and the list's mark depends on that.
 */
#include "screen/phone/Smapho.h"

#include "engine/Characters.h"
#include "screen/phone/Threads.h"

namespace screen {

Smapho::Smapho(platform::Clip& clip, app::PlayState& state, sound::SeMaster& seMaster)
    : state_(state),
      list_page(clip.clip("list_mc"), state),
      talk_page(clip.clip("talk_mc"), state),
      phone_page(clip.clip("phone_mc"), seMaster),
      ss_mc(clip.clip("ss_mc")) {}

void Smapho::addTalkData(int charaNo, bool oreFlg, std::string_view msg) {
    if (oreFlg && charaNo == 0) charaNo = talk_page.getPageCharaNo();
    if (!hasThread(charaNo)) return;
    // To answer is to have read all that came before.
    if (!oreFlg) kidokuTalkData(charaNo);
    // Added after the read mark is set: with three messages before it, the mark stays at index 2
    // and hers becomes 3.
    threadOf(state_, charaNo).emplace_back(oreFlg ? engine::kOre : charaNo, std::string(msg));
    if (talk_page.isActive()) talk_page._reload();
    list_page._reload();
}

void Smapho::kidokuTalkData(int charaNo) {
    if (!hasThread(charaNo)) return;
    // An empty thread gives -1, which labels no bubble.
    state_.kidokuMemory[charaNo] = static_cast<int>(threadOf(state_, charaNo).size()) - 1;
    talk_page.kidokuTalk(charaNo, state_.kidokuMemory[charaNo]);
}

void Smapho::openTalkPage(int charaNo, bool animeFlg) {
    phone_page._close();
    // A page still sliding in does not count as opened, so it is opened and filled again.
    if (talk_page.isOpened() && talk_page.getPageCharaNo() == charaNo) return;
    if (hasThread(charaNo)) {
        talk_page._open(charaNo, animeFlg);
        talk_page._reload(true);
    }
    list_page._reload();
}

void Smapho::setPhoneStat(int phoneStat, int charaNo, bool oreActionFlg) {
    if (hasThread(charaNo)) phone_page.setChara(charaNo);
    phone_page._open();
    phone_page.setPhoneStat(phoneStat, oreActionFlg);
}

} // namespace screen
