#pragma once

#include "services/Ad.h"
#include "services/MyDB.h"
#include "services/MyMovie.h"
#include "services/MyTweet.h"
#include "services/PushIOS.h"
#include "services/pages/AD_NG.h"
#include "services/video/Interstitial.h"
#include "services/video/VideoRewardsPlus.h"

namespace services {

class Appjisha;
class Zengamen;

// All that the game asks of the ads, the sharing and the maker's servers (docs/portal.md), and where they
// meet each other. Main builds it once its stores, its screen fit and its sound are ready; the first requests
// go out at once.
class Services {
public:
    explicit Services(app::Main& main);

    // The disclaimer scene is about to start: push registration or the launch ad, and the install report.
    void onLaunch();

    // Suspend and resume the three banner slots. They stay suspended while an overlay is up.
    void ad_chudan_all();
    void ad_active_all();
    // True for good once the footer has loaded a page.
    bool sinsaCheck();

    // The overlays are the launch ad and the app wall.
    bool isLaunchAdUp() const { return ad_zengamen != nullptr; }
    bool isOverlayUp() const;
    void openAppWall();
    // Each closes one overlay and resumes the banners.
    void call_zengamen_stop();
    void call_appJisha_stop();
    // Closes both and leaves the banners as they are.
    void closeOverlays();

    // A game scene has just been built under the loading clip: starts an interstitial if one is due.
    void interLoadPlay() { interstitial_.interLoadPlay(); }
    // The scene change waits while this is true.
    bool isInterAdPlaying() const { return interstitial_.isPlaying(); }
    // The game does not resume while this is true.
    bool isVideoRunning() const { return videoRewards.isVideoPlaying(); }
    void restartInterstitialClock() { videoRewards.inter_fin(); }
    // Closes the overlays and frees the app wall's page.
    void makeWayForVideo();

    // Asks for the link that ends a share message, unless it is known.
    void requestMovieUrl();
    // Opens the LINE dialog on top of `owner`, which keeps it from its first use on.
    platform::Clip& openLinePop(platform::Clip& owner);
    void openReviewPage();
    void openLinePage(const std::string& message);
    void share(const std::string& text, bool withStill);

    VideoRewardsPlus videoRewards;
    AD_NG adNG;
    Ad ad_fotter;
    Ad ad_450_375;
    Ad ad_300_250;

private:
    void stopLaunchAd();
    void showFramesWith(Ad& slot, int frameNumber);

    app::Main& main_;
    Zengamen* ad_zengamen = nullptr; // Only while it is up.
    Appjisha* ad_appJisha = nullptr; // From its first opening on.
    Interstitial interstitial_;
    MyTweet myTW;
    MyMovie myMovie;
    MyDB installReport_;
    std::optional<PushIOS> push_;
    bool checkOKFlg = false;
};

} // namespace services
