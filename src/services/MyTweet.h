#pragma once

#include "platform/extensions/NativeExtensions.h"

namespace app {
class Main;
}

namespace services {

// Shares a message through the portal's page for that. It also holds the two sharing extensions open, of which
// the one for Android can ask the app to quit.
class MyTweet {
public:
    explicit MyTweet(app::Main& main);

    void _tw(const std::string& in_msg) const;

private:
    app::Main& main_;
    std::unique_ptr<platform::ExtensionContext> TweetANE;
    std::unique_ptr<platform::ExtensionContext> TweetANEiOS;
    platform::Connection status_;
};

} // namespace services
