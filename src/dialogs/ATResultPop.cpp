/*
 * Steers one clip through two pages by its current frame: a tap counts at FRAME_VERDICT, the close
 * button at FRAME_RESULT, and taps at other frames do nothing. The button asks the scene to close
 * the dialog.
 */
#include "dialogs/ATResultPop.h"

#include "app/Main.h"

namespace dialogs {

ATResultPop::ATResultPop(app::Main& main, const std::string& symbol, std::string_view sound,
                         Action askToClose)
    : AdPopUp(main, main.ad_450_375, symbol, 0.7, 0.5, FADE_TYPE_CANCEL),
      sound_(sound),
      askToClose_(std::move(askToClose)) {
    letGoAsItCloses(); // its scene has done all it does for it as it starts the closing
}

void ATResultPop::_init() {
    onTapWhileOpen(kWholeDialog, [this] {
        if (currentFrame() != FRAME_VERDICT) return;
        play();
        child("close_btn").show();
    });
    onTapWhileOpen("close_btn", [this] {
        if (currentFrame() == FRAME_RESULT) askToClose_();
    });
}

void ATResultPop::_open() {
    PopUp::_open();
    gotoAndPlay(2);
    // Hidden on each opening, until a tap on the verdict shows it.
    child("close_btn").hide();
    playSound(sound_);
    setAd();
}

void ATResultPop::_close() {
    AdPopUp::_close();
    // Lets the clip run on from the frame where it stopped.
    play();
}

} // namespace dialogs
