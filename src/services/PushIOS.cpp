/*
 * Finds the push environment in the app descriptor and listens for tokens only if there is one.
 * _regist asks the system for a subscription, and the token arrives later in onToken, which marks
 * it in the kept store and sends it to the push host. A second mark follows when the host answers
 * with status 200.
 */
#include "services/PushIOS.h"

#include "app/Main.h"
#include "platform/Platform.h"
#include "platform/extensions/RemoteNotifications.h"
#include "platform/net/Url.h"

namespace services {
namespace {

constexpr int kSecondsBetweenSubscriptions = 60;

bool eraseFirst(std::string& text, std::string_view piece) {
    const std::size_t at = text.find(piece);
    if (at != std::string::npos) text.erase(at, piece.size());
    return at != std::string::npos;
}

// The entry stands in a property list that the descriptor holds as text, often with the other commented out.
std::string pushEnvironment(std::string descriptor) {
    // Blanks go first, so that an entry or a comment that is indented or broken over lines still
    // matches the exact strings below.
    for (const char* blank : {"\n", "\r", "\t", " ", "　"}) {
        while (eraseFirst(descriptor, blank)) continue;
    }
    for (const std::string environment : {"production", "development"}) {
        const std::string entry = "<string>" + environment + "</string>";
        // If the production entry is commented out, it goes here together with its comment marks,
        // the search below misses it, and the next round can answer "development". If both entries
        // are live, production wins.
        eraseFirst(descriptor, "<!--" + entry + "-->");
        if (descriptor.find(entry) != std::string::npos) return environment;
    }
    return {};
}

} // namespace

PushIOS::PushIOS(app::Main& main)
    : main_(main), apn_div(pushEnvironment(main.platform.device.facts.appDescriptor)) {
    platform::RemoteNotifications* notifications = main.platform.extensions.notifications;
    // token_ stays unconnected here, which _regist takes as the sign to do nothing.
    if (!notifications || apn_div.empty()) return;
    token_ = notifications->tokenReceived.connect([this](const std::string& token) { onToken(token); });
}

void PushIOS::_regist() {
    const std::int64_t now = main_.platform.clock.epochMillis() / 1000;
    // A connected token_ also proves that the notifications pointer used below is not null. After
    // a subscription, a call 59 seconds later is dropped and one 60 seconds later goes through.
    if (!token_ || now - subscribedAt_ < kSecondsBetweenSubscriptions) return;
    subscribedAt_ = now;
    platform::RemoteNotifications& notifications = *main_.platform.extensions.notifications;
    if (notifications.isSupported()) notifications.subscribe();
}

void PushIOS::onToken(const std::string& token) {
    mark("pushYes");
    const std::string url = "http://" + main_.push_domain +
                            "/APN/regist.php?registration_id=" + platform::percentEncode(token) +
                            "&app_id=" + main_.push_app_id + "&client_id=" + main_.push_client_id +
                            "&apn_div=" + apn_div;
    request_ = main_.platform.http.get(url, [this](const platform::HttpResponse& response) {
        if (response.status == 200) mark("pushComp");
    });
}

void PushIOS::mark(const char* key) {
    main_.so_eizoku.data.set(key, 1);
    main_.so_eizoku.flush();
}

} // namespace services
