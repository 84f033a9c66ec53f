#pragma once

#include "platform/net/HttpClient.h"

namespace app {
class Main;
}

namespace services {

// The link to the game's promotional movie, with which share messages end.
class MyMovie {
public:
    void _get_movie_url(app::Main& main);

    std::string movie_url; // Empty until the portal has answered.

private:
    platform::HttpRequest request_;
};

} // namespace services
