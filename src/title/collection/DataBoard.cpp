/*
 * Shows one page of entries in a fixed set of slots and turns taps into entries. entryAt does the
 * mapping, so slot 3 on page 1 is entry 19. _init connects the taps, and _reload has to follow a
 * change of page or marks before it shows.
 */
#include "title/collection/DataBoard.h"

#include <algorithm>

#include "app/Main.h"
#include "platform/display/TextField.h"
#include "sound/SeRegister.h"

namespace title {
namespace {

constexpr int kFirstPictureFrame = 2;

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

DataBoard::DataBoard(platform::Clip& clip, app::Main& main, std::span<const int> marks)
    : clip(clip), main(main), marks_(marks) {}

void DataBoard::_init() {
    for (int no = 0; no < slotCount(); ++no) {
        onTap(slot(no), [this, no] {
            // Worked out at the tap, so one handler serves its slot on every page.
            const int entry = entryAt(no);
            if (!unlocked(entry)) return;
            main.seMaster.playSound(sound::SeRegister::SE_CLICK);
            choose(entry);
        });
    }
}

void DataBoard::_reload() {
    for (int no = 0; no < slotCount(); ++no) {
        const int entry = entryAt(no);
        platform::Clip& icon = slot(no);
        // Hides slots past the end: with 20 entries, page 1 keeps only slots 0 to 3.
        icon.setVisible(entry < std::ssize(marks_));
        icon.child("lock_mark").setVisible(!unlocked(entry));
        icon.text("no_text").setText(unlocked(entry) ? twoDigits(entry + 1) : "");
        if (unlocked(entry)) icon.clip("_in").gotoAndStop(kFirstPictureFrame + entry);
    }
}

void DataBoard::onTap(platform::Node& node, std::function<void()> action) {
    node.on(platform::Pointer::Release, [this, action = std::move(action)](const auto& event) {
        if (main.isTap(event)) action();
    });
}

int DataBoard::slotCount() const {
    // A list shorter than a page has fewer slots, so no icon beyond it is looked up.
    return std::min<int>(DISP_ICON_NUM, marks_.size());
}

} // namespace title
