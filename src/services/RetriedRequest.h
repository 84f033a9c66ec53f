#pragma once

#include "platform/Signal.h"
#include "platform/net/HttpClient.h"

namespace app {
class Main;
}

namespace services {

// A request that is sent at once and then repeated until the portal gives a readable answer. Each attempt has
// ten seconds. The first failure starts a clock, and each further attempt goes out on one of its ticks.
class RetriedRequest {
public:
    // Gets the trimmed body, unless that is empty, and tells whether it could be read.
    using Reader = std::function<bool(const std::string& body)>;
    // What a failure does while the app is paused.
    enum class WhilePaused { Retry, WaitForResume };

    RetriedRequest(app::Main& main, std::string url, WhilePaused whilePaused, Reader reader);

private:
    void check_start();
    void onResponse(const platform::HttpResponse& response);
    void onFailure();
    void scheduleRetry();

    app::Main& main_;
    std::string url_;
    WhilePaused whilePaused_;
    Reader reader_;
    platform::HttpRequest request_;
    platform::Connection timeout_timer;
    platform::Connection send_timer;
    platform::Connection halted_;
    bool armed_ = false;
};

} // namespace services
