/*
 * Wires a hidden dialog's two buttons through one shared release handler; popOpen shows the dialog
 * and plays its animation from frame 2.
 */
#include "services/LinePop.h"

#include "app/Main.h"
#include "app/common/MyUtil.h"

namespace services {

LinePop::LinePop(app::Main& main, std::string _okSE, std::string _noSE)
    : Clip(main.stage(), "services/LinePop"), main_(main), okSound_(std::move(_okSE)) {
    hide();
    onRelease("dialogMC.addBtn", okSound_, [&main] {
        app::MyUtil::webOpen("https://" + main.domain + "/mv-friend?" + std::to_string(main.appID) + "-banner");
    });
    onRelease("dialogMC.backBtn", _noSE, [this] { popClose(); });
}

void LinePop::popOpen() {
    // A call while the dialog is up would otherwise replay the sound and restart the animation.
    if (visible()) return;
    main_.soundMaster.playSE(okSound_);
    show();
    gotoAndPlay(2);
}

void LinePop::onRelease(std::string_view button, const std::string& sound, std::function<void()> action) {
    child(button).on(platform::Pointer::Release, [this, sound, action = std::move(action)](const auto&) {
        // Frames before the last belong to the opening animation, and a release there gets neither
        // sound nor action.
        if (currentFrame() != totalFrames()) return;
        main_.soundMaster.playSE(sound);
        action();
    });
}

} // namespace services
