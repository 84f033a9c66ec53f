/*
 * Fills the two thread rows from the play state with a shortened last message and an unread mark.
 * The page caches nothing, so _reload has to run again after a thread or a read flag changes.
 */
#include "screen/phone/PhoneListPage.h"

#include "engine/Characters.h"
#include "platform/display/TextField.h"
#include "screen/Utf16.h"
#include "screen/phone/Threads.h"

namespace screen {
namespace {

// A row has one line, so a break shows as a space.
std::string preview(std::string_view message) {
    const auto units = utf16Units(message);
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Reached only if a twelfth unit exists: 11 units show whole, 12 show the first 11 and the
        // dots.
        if (i == PhoneListPage::DISP_TEXT_LENGTH) return text + "...";
        text += units[i] == "\n" ? " " : units[i];
    }
    return text;
}

} // namespace

PhoneListPage::PhoneListPage(platform::Clip& clip, app::PlayState& state) : clip_(clip), state_(state) {
    _reload();
}

void PhoneListPage::_reload() {
    showRow(clip_.clip("list1"), engine::kKano);
    showRow(clip_.clip("list2"), engine::kGal);
    clip_.child("list2").setVisible(state_.smaphoModeStat == engine::kGal);
}

void PhoneListPage::showRow(platform::Clip& row, int charaNo) {
    const Thread& thread = threadOf(state_, charaNo);
    const engine::TalkData* last = thread.empty() ? nullptr : &thread.back();
    row.gotoAndStop(charaNo);
    row.text("msg_text").setText(last ? preview(last->getMsg()) : "");
    // An empty thread stops at the null test. The player's own last message never raises the mark.
    row.child("midoku_mark").setVisible(last && last->getCharaNo() != engine::kOre && !last->isCharaKidoku());
}

} // namespace screen
