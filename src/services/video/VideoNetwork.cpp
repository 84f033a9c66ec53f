/*
 * Turns the portal's settings into VideoNetwork records for the mediator. The weight is set before
 * anything is started, so a failed start leaves the ad pointers null but the weight in place, and
 * isReady then answers false.
 */
#include "services/video/VideoNetwork.h"

namespace services {
namespace {

using platform::VideoAd;
using Kind = VideoAd::Kind;

// The -1 keeps a network without a key out of the order that NetworkDeck deals.
int weightOf(const AdUnit& unit) {
    return unit.key.empty() ? -1 : unit.weight;
}

// Passes a null ad through, so the callers need no check of their own.
std::unique_ptr<VideoAd> loaded(std::unique_ptr<VideoAd> ad, bool childDirected = false) {
    if (ad) ad->load(childDirected);
    return ad;
}

} // namespace

// One start serves both kinds.
VideoNetwork createMaio(platform::AdNetworks& networks, const NetworkSettings& settings) {
    const AdUnit& unit = settings.interstitial;
    VideoNetwork maio{.weight = weightOf(unit), .loadsItself = true};
    // The interstitial's key steps in when there is none for rewarded ads.
    const std::string& key = settings.rewarded.key.empty() ? unit.key : settings.rewarded.key;
    if (!key.empty() && networks.startMaio(key)) {
        // Not loaded here: loadsItself also makes _videoEnd skip the reload.
        maio.interstitial = networks.maioAd(unit.key.empty() ? "" : unit.zone);
    }
    return maio;
}

VideoNetwork createNend(platform::AdNetworks& networks, const NetworkSettings& settings) {
    const auto make = [&](Kind kind, const AdUnit& unit) {
        return unit.key.empty() ? nullptr : loaded(networks.nendAd(kind, unit.zone, unit.key));
    };
    VideoNetwork nend{.weight = weightOf(settings.interstitial)};
    nend.rewarded = make(Kind::Rewarded, settings.rewarded);
    nend.interstitial = make(Kind::Interstitial, settings.interstitial);
    return nend;
}

VideoNetwork createAdmob(platform::AdNetworks& networks, const NetworkSettings& settings) {
    const auto make = [&](Kind kind, const AdUnit& unit, bool childDirected) {
        // The key is tested first, so AdMob is not started without one.
        const bool started = !unit.key.empty() && networks.startAdmob(unit.key);
        return started ? loaded(networks.admobAd(kind, unit.zone), childDirected) : nullptr;
    };
    VideoNetwork admob{.weight = weightOf(settings.interstitial)};
    admob.rewarded = make(Kind::Rewarded, settings.rewarded, settings.childDirected);
    admob.interstitial = make(Kind::Interstitial, settings.interstitial, false);
    return admob;
}

} // namespace services
