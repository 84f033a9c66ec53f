#pragma once

#include "platform/net/HttpClient.h"

namespace app {
class Main;
}

namespace services {

// The report that tells the portal of this installation.
class MyDB {
public:
    // Sends it, unless the kept store says that the portal has answered one.
    void _install(app::Main& main);

private:
    platform::HttpRequest request_;
};

} // namespace services
