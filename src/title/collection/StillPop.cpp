/*
 * Shows one still with its caption and buttons, which a tap on the picture hides for a while. The
 * still has to be chosen with _set or prepare before the dialog opens. play_loop counts frames and
 * brings the buttons back.
 */
#include "title/collection/StillPop.h"

#include "app/Main.h"
#include "platform/display/Stage.h"
#include "platform/drawing/DrawingLibrary.h"
#include "sound/SeRegister.h"
#include "title/TitleScene.h"

namespace title {
namespace {

constexpr const char* kOverlay[] = {"caption", "close_btn", "tw_btn", "line_btn"};
// Where the still pictures lie, numbered from 1. A share names its picture; without one it links the movie.
constexpr const char* kPictures = "stills/still";

} // namespace

StillPop::StillPop(app::Main& main, TitleScene& scene)
    : PopUp(main, "title/collection/StillPop", 0.5, 0.5), scene(scene) {}

void StillPop::_init() {
    onControl("close_btn", [this] { scene.closeStillPop(); });
    onControl("tap_field", [this] { setButtonsHidden(true); });
    // Stills count from 0 but pictures from 1, so still 0 is looked up as stills/still1.
    onControl("tw_btn",
              [this] { main.openTw("", stage().drawings().has(kPictures + std::to_string(stillNo_ + 1))); });
    onControl("line_btn", [this] { main._line(""); });
    for (const char* name : kOverlay) child(name).moveBy(0, main.stdY);
}

void StillPop::_set(int stillNo) {
    stillNo_ = stillNo;
    gotoAndStop(stillNo + 1);
    clip("caption").gotoAndStop(stillNo + 1);
}

void StillPop::prepare(int stillNo) {
    _set(stillNo);
    show();
}

void StillPop::_open() {
    PopUp::_open();
    clip("print").gotoAndPlay(1);
}

void StillPop::play_loop() {
    PopUp::play_loop();
    // The counter advances only while the dialog is open with its buttons hidden. It is compared
    // before it is raised, so a maximum of 3 would bring them back on the fourth frame.
    if (!isOpened() || !hideBtnFlg || hideBtnCnt++ < HIDE_BTN_CNT_MAX) return;
    hideBtnCnt = 0;
    setButtonsHidden(false);
}

void StillPop::onControl(std::string_view name, Action action) {
    onPress(name, [this, action = std::move(action)] {
        // prepare shows the dialog before it is opened, so presses are ignored until then.
        if (!isOpened()) return;
        playSound(sound::SeRegister::SE_CLICK);
        action();
    });
}

void StillPop::setButtonsHidden(bool hidden) {
    hideBtnFlg = hidden;
    for (const char* name : kOverlay) child(name).setVisible(!hidden);
}

} // namespace title
