#pragma once

#include "dialogs/PopUp.h"

namespace services {
class Ad;
}

namespace dialogs {

// A dialog that shows an ad slot over its `ad_dummy`. Its clip may start the slot with `call startAd`;
// closing the dialog or ending its scene stops it. The artwork beneath the slot is complete without the ad.
class AdPopUp : public PopUp {
public:
    void _remove() override;
    void _close() override;
    void startAd();
    void stopAd();

protected:
    AdPopUp(app::Main& main, services::Ad& slot, const std::string& symbol, double openSec, double closeSec,
            FadeType fadeType);

    // Places the slot over the placeholder.
    void setAd(std::string_view placeholder = "ad_dummy");

private:
    services::Ad& slot_;
};

} // namespace dialogs
