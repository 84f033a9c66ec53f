/*
 * Shares by opening the portal's page in the browser with the message in its query; the extensions
 * opened by the constructor take no part in that.
 */
#include "services/MyTweet.h"

#include "app/Main.h"
#include "app/common/MyUtil.h"
#include "platform/Platform.h"
#include "platform/net/Url.h"
#include "services/Requests.h"

namespace services {
namespace {

// What the sharing page expects to find unescaped.
constexpr std::string_view kPlainCharacters = "*+-./_@";

} // namespace

MyTweet::MyTweet(app::Main& main) : main_(main) {
    platform::NativeExtensions* extensions = main.platform.extensions.native;
    // Both contexts then stay null, and _tw still works, as it uses neither.
    if (!extensions) return;
    TweetANE = extensions->open("ane.morvantide.tweet.TweetANE");
    if (TweetANE) {
        // Connected before the first call, so that a status raised by that call is heard. Whatever
        // the status says, it quits the app.
        status_ = TweetANE->status.connect([&main] { main.platform.quit(); });
        TweetANE->call("adid_func", "adid_init");
    }
    TweetANEiOS = extensions->open("ane.morvantide.tweetiOS.TweetiOSANE");
}

void MyTweet::_tw(const std::string& in_msg) const {
    app::MyUtil::webOpen(
        portalUrl(main_, "/api_v1/tw_common.php?in_msg=" + platform::percentEncode(in_msg, kPlainCharacters)));
}

} // namespace services
