#pragma once

#include "dialogs/AdPopUp.h"

namespace dialogs {

// How an AT chain ended: first the verdict, then after a tap a second page with the ad and the close button.
class ATResultPop : public AdPopUp {
public:
    void _init() override;
    void _open() override;
    void _close() override;

protected:
    ATResultPop(app::Main& main, const std::string& symbol, std::string_view sound, Action askToClose);

private:
    const int FRAME_VERDICT = frameOf("FRAME_VERDICT");
    const int FRAME_RESULT = frameOf("FRAME_RESULT");
    std::string_view sound_;
    Action askToClose_;
};

} // namespace dialogs
