#pragma once

#include "dialogs/PopUp.h"

namespace title {

class TitleScene;

// Shows one still over the whole screen. A tap on the picture clears the buttons away for a moment.
class StillPop : public dialogs::PopUp {
public:
    static constexpr int HIDE_BTN_CNT_MAX = 42;

    StillPop(app::Main& main, TitleScene& scene);

    void _init() override;
    void _set(int stillNo);
    // Sets it up where it is parked, so that the still is rendered before it opens.
    void prepare(int stillNo);
    void _open() override;
    void play_loop() override;

private:
    void onControl(std::string_view name, Action action);
    void setButtonsHidden(bool hidden);

    TitleScene& scene;
    int stillNo_ = 0;
    bool hideBtnFlg = false;
    int hideBtnCnt = 0;
};

} // namespace title
