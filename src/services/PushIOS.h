#pragma once

#include <cstdint>

#include "platform/Signal.h"
#include "platform/net/HttpClient.h"

namespace app {
class Main;
}

namespace services {

// Subscribes to remote notifications and gives the device's token to the push host. The kept store notes that
// a token came and that the host took it. An app whose descriptor names no push environment does none of this.
class PushIOS {
public:
    explicit PushIOS(app::Main& main);

    void _regist();

private:
    void onToken(const std::string& token);
    void mark(const char* key);

    app::Main& main_;
    std::string apn_div; // "production", "development" or empty.
    std::int64_t subscribedAt_ = 0;
    platform::Connection token_;
    platform::HttpRequest request_;
};

} // namespace services
