/*
 * Adds paging to the board and sends a tapped still to the viewer. Moving over or pressing an
 * unlocked slot already has the viewer prepare that still, before the release opens it.
 */
#include "title/collection/DataBoard1.h"

#include "app/Main.h"
#include "sound/SeRegister.h"
#include "title/TitleScene.h"
#include "title/collection/StillPop.h"

namespace title {
namespace {

// Rounds up, so a partly filled last page counts: 17 stills would need 2 pages.
constexpr int PAGE_NUM = (app::Main::STILL_NUM + DataBoard::DISP_ICON_NUM - 1) / DataBoard::DISP_ICON_NUM;

} // namespace

DataBoard1::DataBoard1(platform::Clip& clip, app::Main& main, TitleScene& scene)
    : DataBoard(clip, main, main.stillClearFlg), scene(scene) {}

void DataBoard1::_init() {
    DataBoard::_init();
    for (int no = 0; no < slotCount(); ++no) {
        const auto prepare = [this, no](const auto&) {
            if (unlocked(entryAt(no))) scene.still_pop->prepare(entryAt(no));
        };
        slot(no).on(platform::Pointer::Move, prepare);
        slot(no).on(platform::Pointer::Press, prepare);
    }
    onTap(clip.child("next_btn"), [this] { turnPage(1); });
    onTap(clip.child("prev_btn"), [this] { turnPage(-1); });
}

void DataBoard1::_reload() {
    DataBoard::_reload();
    // turnPage does not check its range, so hiding the arrows at both ends is what keeps pageNo
    // valid.
    clip.child("next_btn").setVisible(pageNo < PAGE_NUM - 1);
    clip.child("prev_btn").setVisible(pageNo > 0);
    // Pages count from 0 and frames from 1.
    clip.clip("page_mc").gotoAndStop(pageNo + 1);
}

void DataBoard1::choose(int entry) {
    scene.openStillPop(entry);
}

void DataBoard1::turnPage(int step) {
    main.seMaster.playSound(sound::SeRegister::SE_CLICK);
    pageNo += step;
    _reload();
}

} // namespace title
