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
    std::string_view sound_;
    Action askToClose_;
};

} // namespace dialogs
