#pragma once

#include <optional>
#include <vector>

#include "platform/net/HttpClient.h"

namespace platform {

// A network that answers from a script, at the next `poll`. An address that no rule matches fails, as it
// would offline. Rules match any address that contains their fragment, and the latest one wins.
class ScriptedHttpClient final : public HttpClient {
public:
    void answer(std::string fragment, std::string body, int status = 200);
    void fail(std::string fragment) { answer(std::move(fragment), "", 0); }
    // Always reported, never followed.
    void redirect(std::string fragment, std::string target) {
        rules_.push_back({std::move(fragment), HttpResponse{.status = 302, .redirect = std::move(target)}});
    }
    // Leaves the requests waiting until a later rule answers them.
    void hold(std::string fragment) { rules_.push_back({std::move(fragment), std::nullopt}); }

    // Every address asked for so far, oldest first.
    const std::vector<std::string>& requested() const { return requested_; }

    HttpRequest send(const std::string& url, Redirects redirects, HttpCallback onDone) override;
    void poll() override;

private:
    struct Rule {
        std::string fragment;
        std::optional<HttpResponse> response;
    };
    struct Waiting {
        std::string url;
        HttpRequest::weak_type request;
    };

    std::optional<HttpResponse> responseTo(const std::string& url) const;

    std::vector<Rule> rules_;
    std::vector<Waiting> waiting_;
    std::vector<std::string> requested_;
};

} // namespace platform
