#pragma once

#include <string>

#include "platform/net/Url.h"

namespace platform {

// Shows pages in the user's own browser. Addresses may come from the network, so only http and https pass.
class Browser {
public:
    virtual ~Browser() = default;

    bool open(const std::string& url) { return isWebUrl(url) && launch(url); }

private:
    virtual bool launch(const std::string& url) = 0;
};

} // namespace platform
