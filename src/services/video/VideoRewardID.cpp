/*
 * Builds the portal request at construction and hands each reply to read. A reply is a set of URL
 * variables whose names join a network, a field and a suffix, such as maio_key_and_inter. From
 * them read assembles settings for the three networks, creates them and gives them to the
 * mediator. A reply that cannot be parsed is the one case in which read returns false.
 */
#include "services/video/VideoRewardID.h"

#include <cmath>

#include "app/Main.h"
#include "app/common/MyUtil.h"
#include "platform/Platform.h"
#include "platform/Strings.h"
#include "platform/net/Url.h"
#include "services/Requests.h"
#include "services/video/VideoRewardsPlus.h"

namespace services {
namespace {

using platform::UrlVariables;

// The weight sizes the deck of networks.
constexpr double kMaxWeight = 10'000;

// The number goes into the os parameter of the request: 3 for an iPad, 2 for other iOS devices, 1
// for a manufacturer text with Android or Linux in it, 4 for the rest.
int platformNumber(const platform::DeviceFacts& device) {
    const auto holds = [](const std::string& text, const char* word) {
        return text.find(word) != std::string::npos;
    };
    if (device.isIos()) return holds(device.os, "iPad") ? 3 : 2;
    return holds(device.manufacturer, "Android") || holds(device.manufacturer, "Linux") ? 1 : 4;
}

// An empty text reads as 0.
std::optional<double> toNumber(std::string_view text) {
    // Unreadable text and NaN both give no value, so each caller picks its own fallback.
    text = platform::trimmed(text);
    const std::optional<double> number = text.empty() ? 0.0 : platform::parseNumber(text);
    return number && !std::isnan(*number) ? number : std::nullopt;
}

std::string valueOf(const UrlVariables& variables, const std::string& name) {
    const auto found = variables.find(name);
    return found == variables.end() ? "" : found->second;
}

// The suffix names the system and the kind of ad.
AdUnit unitOf(const UrlVariables& variables, const std::string& network, const std::string& suffix) {
    const double weight = toNumber(valueOf(variables, network + "_per" + suffix)).value_or(0);
    // Clamping comes before the cast because converting a double outside the range of int is
    // undefined. A weight of 12.7 becomes 12, and 10,000 means at most 2,000 cards for a network.
    return {valueOf(variables, network + "_key" + suffix), valueOf(variables, network + "_zone" + suffix),
            static_cast<int>(std::clamp(weight, -kMaxWeight, kMaxWeight))};
}

// Abroad, a weight for AdMob turns the two Japanese networks off.
void dropDomesticNetworks(UrlVariables& variables, const std::string& suffix) {
    const auto weight = variables.find("admob_per" + suffix);
    // A weight of 0 is enough to drop them; a missing, unreadable or negative one changes nothing.
    if (weight == variables.end() || toNumber(weight->second).value_or(-1) < 0) return;
    // Losing the key is what counts, as weightOf then yields -1 whatever weight was sent.
    variables.erase("maio_key" + suffix);
    variables.erase("nend_key" + suffix);
}

} // namespace

// request_ comes last, so the references that its callback uses are already bound.
VideoRewardID::VideoRewardID(VideoRewardsPlus& mediator, app::Main& main)
    : mediator_(mediator),
      main_(main),
      request_(main,
               portalUrl(main, "/api_v1/get_reword_ver2.php?app_id=" + std::to_string(main.appID) +
                                   "&os=" + std::to_string(platformNumber(main.platform.device.facts))),
               RetriedRequest::WhilePaused::WaitForResume,
               [this](const std::string& body) { return read(body); }) {}

bool VideoRewardID::read(const std::string& body) {
    std::optional<UrlVariables> variables = platform::parseUrlVariables(body);
    if (!variables) return false;
    const platform::DeviceFacts& device = main_.platform.device.facts;
    platform::AdNetworks* networks = main_.platform.extensions.adNetworks;
    // Nothing can be set up here, yet the reply counts as read.
    if (!networks || device.isWindows()) return true;

    const std::string rewarded = device.isIos() ? "_ios" : "_and";
    const std::string interstitial = rewarded + "_inter";
    if (!app::MyUtil::checkJP()) {
        dropDomesticNetworks(*variables, rewarded);
        dropDomesticNetworks(*variables, interstitial);
    }
    const auto settingsOf = [&](const std::string& network) {
        return NetworkSettings{unitOf(*variables, network, rewarded), unitOf(*variables, network, interstitial),
                               toNumber(valueOf(*variables, "chd")).value_or(0) >= 1};
    };
    // The order fixes the indices that NetworkDeck deals.
    mediator_.use({createMaio(*networks, settingsOf("maio")), createNend(*networks, settingsOf("nend")),
                   createAdmob(*networks, settingsOf("admob"))});
    return true;
}

} // namespace services
