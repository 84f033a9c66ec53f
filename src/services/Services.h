#pragma once

#include <string>

#include "services/Ad.h"

namespace app {
class Main;
}

namespace platform {
class Clip;
}

namespace services {

// All that the application frame asks of the ads, the sharing and the maker's servers. Main builds it once
// its stores, its screen fit and its sound are ready.
class Services {
public:
    explicit Services(app::Main& main) : main_(main) {}

    Ad ad_fotter;
    Ad ad_450_375;
    Ad ad_300_250;

    // The disclaimer scene is about to start: push registration or the launch ad, and the install report.
    void onLaunch() {}

    // Suspend and resume the three banner slots. They stay suspended while an overlay is up.
    void ad_chudan_all() {}
    void ad_active_all() {}
    // True for good once the footer has loaded a page.
    bool sinsaCheck() { return false; }

    // The overlays are the launch ad and the app wall.
    bool isLaunchAdUp() const { return false; }
    void openAppWall() {}
    void closeOverlays() {}

    // A game scene has just been built under the loading clip: starts an interstitial if one is due.
    void interLoadPlay() {}
    // The scene change waits while this is true.
    bool isInterAdPlaying() const { return false; }
    // The game does not resume while this is true.
    bool isVideoRunning() const { return false; }
    void restartInterstitialClock() {}

    // Asks for the link that ends a share message, unless it is known.
    void requestMovieUrl() {}
    // Opens the LINE dialog on top of `owner`, which keeps it from its first use on.
    void openLinePop(platform::Clip&) {}
    void openReviewPage();
    void openLinePage(const std::string& message);
    void share(const std::string& text, bool withStill);

private:
    std::string portalUrl(const std::string& path) const;

    app::Main& main_;
    std::string movie_url;
};

} // namespace services
