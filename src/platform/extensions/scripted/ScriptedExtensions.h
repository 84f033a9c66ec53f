#pragma once

#include <map>
#include <set>

#include "platform/extensions/AdNetworks.h"
#include "platform/extensions/Extensions.h"
#include "platform/extensions/NativeExtensions.h"
#include "platform/extensions/RemoteNotifications.h"

namespace platform {

// A phone's extensions for tests: they note each call and report only what they are told to. An ad goes by
// its network and zone ("nend 42"), a native extension by its id.
class ScriptedExtensions final : public AdNetworks, public NativeExtensions, public RemoteNotifications {
public:
    Extensions all() { return {this, this, this}; }

    void report(const std::string& ad, VideoAd::Report what) { ads_.at(ad)->reported.emit(what); }
    void sendStatus(const std::string& id) { contexts_.at(id)->status.emit(); }

    std::vector<std::string> calls;    // "load nend 42", "show nend 42" and so on, oldest first.
    std::set<std::string> unavailable; // Networks, native extensions and "push".
    std::set<std::string> outOfStock;  // Ads.

    bool startMaio(const std::string& mediaId) override { return start("maio", mediaId); }
    std::unique_ptr<VideoAd> maioAd(const std::string& zone) override;
    std::unique_ptr<VideoAd> nendAd(VideoAd::Kind kind, const std::string& spotId,
                                    const std::string& apiKey) override;
    bool startAdmob(const std::string& key) override { return start("admob", key); }
    std::unique_ptr<VideoAd> admobAd(VideoAd::Kind kind, const std::string& adUnit) override;

    std::unique_ptr<ExtensionContext> open(const std::string& id) override;

    bool isSupported() const override { return !unavailable.contains("push"); }
    void subscribe() override { calls.push_back("subscribe"); }

private:
    class Ad;
    class Context;

    bool start(const std::string& network, const std::string& key);
    std::unique_ptr<VideoAd> makeAd(const std::string& name, VideoAd::Kind kind, bool loadsItself);

    std::map<std::string, VideoAd*> ads_;
    std::map<std::string, ExtensionContext*> contexts_;
};

} // namespace platform
