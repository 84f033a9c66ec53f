/*
 * Hands out ads and native contexts that act on nothing but this object: their loads, shows and
 * calls, like each open and start, become lines in `calls`. The caller owns what it is given,
 * while `ads_` and `contexts_` keep raw pointers by name, so that a test can make one report. Each
 * destructor takes its name out again, which means the script must outlive all it has handed out.
 */
#include "platform/extensions/scripted/ScriptedExtensions.h"

namespace platform {

// A show uses up what was loaded, unless the ad loads by itself.
class ScriptedExtensions::Ad final : public VideoAd {
public:
    Ad(ScriptedExtensions& script, std::string name, bool loadsItself)
        : script_(script), name_(std::move(name)), loadsItself_(loadsItself) {}
    ~Ad() override { script_.ads_.erase(name_); }

    void load(bool childDirected) override {
        script_.calls.push_back("load " + name_ + (childDirected ? " for children" : ""));
        loaded_ = true;
    }
    // Stock is looked up at each question, so a test can empty it after a load. `outOfStock` needs
    // the full name, such as "rewarded nend 42".
    bool isReady() const override { return (loaded_ || loadsItself_) && !script_.outOfStock.contains(name_); }
    void show() override {
        script_.calls.push_back("show " + name_);
        loaded_ = false;
    }

private:
    ScriptedExtensions& script_;
    std::string name_;
    bool loadsItself_;
    bool loaded_ = false;
};

class ScriptedExtensions::Context final : public ExtensionContext {
public:
    Context(ScriptedExtensions& script, std::string id) : script_(script), id_(std::move(id)) {}
    ~Context() override { script_.contexts_.erase(id_); }

    void call(const std::string& function, const std::string& argument) override {
        script_.calls.push_back("call " + function + " " + argument);
    }

private:
    ScriptedExtensions& script_;
    std::string id_;
};

std::unique_ptr<VideoAd> ScriptedExtensions::maioAd(const std::string& zone) {
    // The ad gets no "rewarded" prefix, and an empty zone gives the name "maio " with its trailing
    // space.
    return makeAd("maio " + zone, VideoAd::Kind::Interstitial, true);
}

std::unique_ptr<VideoAd> ScriptedExtensions::nendAd(VideoAd::Kind kind, const std::string& spotId,
                                                    const std::string& apiKey) {
    // The key comes with each ad, so each request notes a start of its own and gives null while
    // "nend" is unavailable.
    return start("nend", apiKey) ? makeAd("nend " + spotId, kind, false) : nullptr;
}

std::unique_ptr<VideoAd> ScriptedExtensions::admobAd(VideoAd::Kind kind, const std::string& adUnit) {
    return makeAd("admob " + adUnit, kind, false);
}

std::unique_ptr<ExtensionContext> ScriptedExtensions::open(const std::string& id) {
    calls.push_back("open " + id);
    // The attempt is in `calls` by now, so a refused open shows there too.
    if (unavailable.contains(id)) return nullptr;
    auto context = std::make_unique<Context>(*this, id);
    contexts_[id] = context.get();
    return context;
}

bool ScriptedExtensions::start(const std::string& network, const std::string& key) {
    calls.push_back("start " + network + " " + key);
    return !unavailable.contains(network);
}

std::unique_ptr<VideoAd> ScriptedExtensions::makeAd(const std::string& name, VideoAd::Kind kind,
                                                    bool loadsItself) {
    // The prefix keeps two kinds with one id apart in `ads_`: spot 42 becomes "rewarded nend 42"
    // or plain "nend 42".
    const std::string fullName = kind == VideoAd::Kind::Rewarded ? "rewarded " + name : name;
    auto ad = std::make_unique<Ad>(*this, fullName, loadsItself);
    ads_[fullName] = ad.get();
    return ad;
}

} // namespace platform
