/*
 * Fills and plays the card of an ending. The buttons are wired once in _init, _set chooses the
 * frames and logos for the ending, and the timeline starts when the card has opened. The title
 * button leads to the title scene, and the share buttons read the title line that _set wrote.
 */
#include "dialogs/EndingPop.h"

#include "app/Main.h"
#include "dialogs/EndCard.h"
#include "engine/EndPro.h"
#include "engine/GameScene.h"
#include "platform/display/TextField.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

namespace {

// In the endings from this one on, she was faithful all along.
constexpr int kFirstOfSide2 = 4;
constexpr int kGalEnding = 2;

} // namespace

EndingPop::EndingPop(app::Main& main, engine::GameScene& scene)
    : PopUp(main, "dialogs/EndingPop", 1.5, 0.5, FADE_TYPE_OPEN) {
    // A replay is left by the scene's own button.
    child("title_btn").setVisible(!scene.replaying());
}

void EndingPop::_init() {
    child("title_btn").moveBy(0, -main.stdY);
    onTapWhileOpen("title_btn", [this] {
        playSound(SeRegister::SE_SELECT);
        main.moveScene(app::Main::SCENE_TITLE);
        main.bgmMaster.setMainSound(0, 1);
    });
    // The title is read when the button is tapped, since _init knows no ending yet.
    for (auto& [name, action] : shareButtons(main, [this] { return "END" + text("sub_text").text(); })) {
        onTapWhileOpen(name, action);
    }
}

void EndingPop::_set(int endNo) {
    const bool side2 = endNo >= kFirstOfSide2;
    text("sub_text").setText(numberedLine(endNo, engine::EndPro::getEndTitle(endNo)));
    child("kavro_logo").setVisible(!side2);
    child("side2_logo").setVisible(side2);
    // Endings count from 0, frames from 1.
    clip("picture").gotoAndStop(endNo + 1);
    clip("haikei").gotoAndStop(side2 ? 2 : 1);
    // Ending 4 takes frame 1, ending 2 takes frame 2 and the others share frame 3.
    clip("sub_back").gotoAndStop(endNo == kFirstOfSide2 ? 1 : endNo == kGalEnding ? 2 : 3);
}

void EndingPop::call_opened() {
    PopUp::call_opened();
    gotoAndPlay(2);
}

} // namespace dialogs
