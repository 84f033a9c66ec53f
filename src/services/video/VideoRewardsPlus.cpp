/*
 * Connects the stock of networks with the deck and the pause state of the game.
 * sceneChangeInterDisp checks the conditions, playAd_Inter walks the dealt order to the first
 * ready network, and _videoStart shows its ad and pauses the game. The ad's reports then lead
 * through onReport to _videoEnd, which restarts the interval and loads the next ad. playing_ is
 * set just for that stretch.
 */
#include "services/video/VideoRewardsPlus.h"

#include <utility>

#include "app/Main.h"
#include "platform/Platform.h"
#include "services/Services.h"

namespace services {
namespace {

// The scene changes since the last interstitial, which this game does not count.
constexpr int inter_disp_cnt_now = 0;

} // namespace

// The interval starts at launch. configuration_ is the last member, so the networks and the deck
// exist before a reply can reach use.
VideoRewardsPlus::VideoRewardsPlus(app::Main& main)
    : main_(main),
      activated_(main.platform.activated.connect([this] { videoLeftFlg = false; })),
      last_inter_sec(nowSeconds()),
      configuration_(*this, main) {}

void VideoRewardsPlus::use(Networks networks) {
    networks_ = std::move(networks);
}

bool VideoRewardsPlus::isAdAvailable_Inter() const {
    return std::ranges::any_of(networks_, &VideoNetwork::isReady);
}

bool VideoRewardsPlus::isAdTiming_Inter() const {
    // The interval must be exceeded: at 180, a gap of 180 seconds is too short and 181 is enough.
    const bool longEnough = nowSeconds() - last_inter_sec > main_.inter_dips_sec;
    // With the count fixed at 0, this holds only for a maximum of 0 or less.
    const bool oftenEnough = inter_disp_cnt_now >= main_.inter_disp_cnt_max;
    return main_.inter_joken_or_and == "and" ? longEnough && oftenEnough : longEnough || oftenEnough;
}

void VideoRewardsPlus::sceneChangeInterDisp() {
    // playAd_Inter stands last because it spends a card and starts the video.
    if (!main_.chudanFlg && !isVideoPlaying() && isAdTiming_Inter() && playAd_Inter()) inter_fin();
}

void VideoRewardsPlus::inter_fin() {
    last_inter_sec = nowSeconds();
}

bool VideoRewardsPlus::playAd_Inter() {
    NetworkDeck::Weights weights;
    std::ranges::transform(networks_, weights.begin(), &VideoNetwork::weight);
    for (const int index : deck_.draw(weights)) {
        // A network without an ad passes its turn to the next in the order, though its card is
        // spent.
        if (!networks_[index].isReady()) continue;
        _videoStart(networks_[index]);
        return true;
    }
    return false;
}

void VideoRewardsPlus::_videoStart(VideoNetwork& network) {
    // _videoEnd dereferences playing_, so it is set before the reports are connected.
    playing_ = &network;
    reports_ = network.interstitial->reported.connect([this](auto report) { onReport(report); });
    network.interstitial->show();
    main_.services->makeWayForVideo();
    main_._chudan();
}

void VideoRewardsPlus::onReport(platform::VideoAd::Report report) {
    // No close follows a video that failed to show, so that counts as one.
    if (report != platform::VideoAd::Report::LeftApplication) return _videoEnd();
    // Android closes the ad while the app is still behind another.
    videoLeftFlg = main_.platform.device.facts.runtimeVersion.starts_with("AND");
}

void VideoRewardsPlus::_videoEnd() {
    // A further report would find playing_ null, so the connection goes first.
    reports_.reset();
    inter_fin();
    const VideoNetwork& network = *std::exchange(playing_, nullptr);
    if (!network.loadsItself) network.interstitial->load(false);
    // While the viewer is still away, _active() is not called here.
    if (!std::exchange(videoLeftFlg, false)) main_._active();
}

std::int64_t VideoRewardsPlus::nowSeconds() const {
    return main_.platform.clock.epochMillis() / 1000;
}

} // namespace services
