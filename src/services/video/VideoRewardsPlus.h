#pragma once

#include <cstdint>

#include "services/video/NetworkDeck.h"
#include "services/video/VideoNetwork.h"
#include "services/video/VideoRewardID.h"

namespace services {

// The mediator of the video ads: it knows when an interstitial is due, picks the network that plays it, and
// keeps the game paused while it is up. Until the portal has named the networks there is none in stock.
class VideoRewardsPlus {
public:
    using Networks = std::array<VideoNetwork, NetworkDeck::kNetworks>;

    explicit VideoRewardsPlus(app::Main& main);

    void use(Networks networks);

    bool isAdAvailable_Inter() const;
    bool isAdTiming_Inter() const;
    // Shows an interstitial if one is due and ready.
    void sceneChangeInterDisp();
    bool isVideoPlaying() const { return playing_ != nullptr; }
    // The time until the next interstitial counts from now.
    void inter_fin();

private:
    bool playAd_Inter();
    void _videoStart(VideoNetwork& network);
    void onReport(platform::VideoAd::Report report);
    void _videoEnd();
    std::int64_t nowSeconds() const;

    app::Main& main_;
    Networks networks_;
    NetworkDeck deck_;
    VideoNetwork* playing_ = nullptr;
    platform::Connection reports_;
    platform::Connection activated_;
    bool videoLeftFlg = false; // The viewer has left the app through the ad and is not back yet.
    std::int64_t last_inter_sec;
    VideoRewardID configuration_;
};

} // namespace services
