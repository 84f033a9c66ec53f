/*
 * Two taps on the button lead to the wipe: the first moves the dialog to FRAME_CONFIRM, the second
 * erases the stores and shows the restart dialog. A frame listener keeps raising the alert.
 */
#include "app/SaveAlert.h"

#include <utility>

#include "app/StoreTable.h"
#include "platform/display/Stage.h"

namespace app {

using platform::Pointer;
using platform::PointerEvent;

SaveAlert::SaveAlert(platform::Stage& stage, StoreTable& stores)
    : Clip(stage, "app/MFO_ALERT_DIALOG"), stores_(stores) {
    press_ = stage.root().listen(
        Pointer::Press, [this](const PointerEvent& event) { pressed_ = init_btn.contains(event.target); });
    init_btn.on(Pointer::Release, [this](const PointerEvent&) {
        // A release counts only if the latest press began on the button, and the exchange uses
        // that press up.
        if (std::exchange(pressed_, false)) onClick();
    });
    frame_ = stage.onFrame([this] { stayOnTop(); });
}

void SaveAlert::onClick() {
    if (dialog.currentFrame() != dialog.frameOf("FRAME_CONFIRM")) return dialog.gotoAndStop("FRAME_CONFIRM");
    stores_.wipeAll();
    dialog.hide();
    child("restart_dialog").show();
}

void SaveAlert::stayOnTop() {
    parent()->raise(*this);
    for (Node* sibling : parent()->children()) {
        if (sibling->name() == kLaunchAdName) parent()->raise(*sibling);
    }
}

} // namespace app
