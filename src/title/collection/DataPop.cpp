/*
 * Puts the two boards behind two tabs of one dialog. prepare fills both before the dialog opens,
 * and from then on showTab redraws only the board it brings up.
 */
#include "title/collection/DataPop.h"

#include "app/Main.h"
#include "sound/SeRegister.h"
#include "title/TitleScene.h"

namespace title {

using sound::SeRegister;

DataPop::DataPop(app::Main& main, TitleScene& scene)
    : PopUp(main, "title/collection/DataPop", 0.5, 0.5),
      scene(scene),
      data_board1(clip("data_board1"), main, scene),
      data_board2(clip("data_board2"), main, scene) {}

void DataPop::_init() {
    onPress("close_btn", [this] {
        playSound(SeRegister::SE_CLICK);
        scene.closeDataPop();
        scene._restart();
    });
    for (const int number : {1, 2}) {
        onTap("tab" + std::to_string(number), [this, number] {
            // A tap on the tab already shown gives neither a sound nor a redraw.
            if (number == tabNo) return;
            playSound(SeRegister::SE_CLICK);
            showTab(number);
        });
    }
    data_board1._init();
    data_board2._init();
    // These moves are relative, so _init must run only once per dialog.
    child("logo").moveBy(0, main.stdY / 2.0);
    child("close_btn").moveBy(0, -main.stdY / 2.0);
}

void DataPop::_open() {
    PopUp::_open();
    // Redraws the current board, so marks that changed after prepare show up.
    showTab(tabNo);
}

void DataPop::prepare() {
    data_board1._reload();
    data_board2._reload();
    show();
}

void DataPop::showTab(int number) {
    tabNo = number;
    data_board1.clip.setVisible(tabNo == 1);
    data_board2.clip.setVisible(tabNo == 2);
    tabNo == 1 ? data_board1._reload() : data_board2._reload();
}

} // namespace title
