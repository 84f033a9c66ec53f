#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct HttpResponse {
    int status = 0; // 0 when no whole answer came.
    std::string body;
    std::string redirect; // Where it points, if it is a redirect that was not followed.

    bool ok() const { return status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

// Keeps a request alive: dropping it cancels the request, also from inside its own callback.
using HttpRequest = std::shared_ptr<const HttpCallback>;

// Fetches http and https addresses without ever blocking. The callback runs once, inside a later `poll`,
// whether the request went well or not. Any other kind of address, and a body beyond kMaxBodySize, fail.
class HttpClient {
public:
    static constexpr std::size_t kMaxBodySize = 4 << 20;
    static constexpr int kMaxRedirects = 5;
    enum class Redirects { Follow, Report };

    virtual ~HttpClient() = default;

    [[nodiscard]] HttpRequest get(const std::string& url, HttpCallback onDone) {
        return send(url, Redirects::Follow, std::move(onDone));
    }
    [[nodiscard]] virtual HttpRequest send(const std::string& url, Redirects redirects,
                                           HttpCallback onDone) = 0;

    // The host calls this on the game's thread, between frames.
    virtual void poll() = 0;
};

} // namespace platform
