#pragma once

#include <string>

#include "platform/net/HttpClient.h"

namespace app {
class Main;
}

namespace services {

// The address of a path on the portal host.
std::string portalUrl(const app::Main& main, const std::string& path);

// The address with a random variable added, so that no cache answers it.
std::string withCacheBuster(const std::string& url);
// The random "ram" variable, which serves the install report and the movie link to the same end.
std::string ramVariable();

// Whether the portal answered with something of a size fit for a list, a setting or a link.
bool isShortAnswer(const platform::HttpResponse& response);

} // namespace services
