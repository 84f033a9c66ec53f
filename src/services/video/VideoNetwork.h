#pragma once

#include "platform/extensions/AdNetworks.h"

namespace services {

// One kind of ad of one network, as the portal describes it. Without a key it is not used.
struct AdUnit {
    std::string key;
    std::string zone;
    int weight = 0; // Its share in percent.
};

struct NetworkSettings {
    AdUnit rewarded;
    AdUnit interstitial;
    bool childDirected = false;
};

// A video network as far as it could be set up. One that failed keeps its weight, so that its turns pass to
// the others.
struct VideoNetwork {
    bool isReady() const { return interstitial && interstitial->isReady(); }

    int weight = -1; // Of the interstitial; -1 without a key for it.
    std::unique_ptr<platform::VideoAd> interstitial;
    std::unique_ptr<platform::VideoAd> rewarded; // Loaded, though this game never shows one.
    bool loadsItself = false;
};

VideoNetwork createMaio(platform::AdNetworks& networks, const NetworkSettings& settings);
VideoNetwork createNend(platform::AdNetworks& networks, const NetworkSettings& settings);
VideoNetwork createAdmob(platform::AdNetworks& networks, const NetworkSettings& settings);

} // namespace services
