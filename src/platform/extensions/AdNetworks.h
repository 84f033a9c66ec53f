#pragma once

#include <string>

#include "platform/Signal.h"

namespace platform {

// One ad unit of a video network. It plays over the whole app.
class VideoAd {
public:
    enum class Kind { Rewarded, Interstitial };
    enum class Report { Closed, Failed, LeftApplication };

    virtual ~VideoAd() = default;

    // Only AdMob heeds the tag, and maio loads by itself.
    virtual void load(bool childDirected) = 0;
    virtual bool isReady() const = 0;
    virtual void show() = 0;

    Signal<Report> reported;
};

// The three video networks. A start that fails answers false, and an ad that cannot be made is null.
class AdNetworks {
public:
    virtual ~AdNetworks() = default;

    virtual bool startMaio(const std::string& mediaId) = 0;
    // An empty zone is the default one.
    virtual std::unique_ptr<VideoAd> maioAd(const std::string& zone) = 0;

    virtual std::unique_ptr<VideoAd> nendAd(VideoAd::Kind kind, const std::string& spotId,
                                            const std::string& apiKey) = 0;

    virtual bool startAdmob(const std::string& key) = 0;
    virtual std::unique_ptr<VideoAd> admobAd(VideoAd::Kind kind, const std::string& adUnit) = 0;
};

} // namespace platform
