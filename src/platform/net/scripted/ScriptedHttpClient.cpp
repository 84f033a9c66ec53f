/*
 * Queues each request and answers it from the rules at a later poll, so no callback runs inside
 * send. The handle that send returns owns the callback and the queue holds only a weak reference,
 * so dropping the handle cancels the request.
 */
#include "platform/net/scripted/ScriptedHttpClient.h"

#include <utility>

#include "platform/net/Url.h"

namespace platform {

void ScriptedHttpClient::answer(std::string fragment, std::string body, int status) {
    rules_.push_back({std::move(fragment), HttpResponse{status, std::move(body)}});
}

HttpRequest ScriptedHttpClient::send(const std::string& url, Redirects, HttpCallback onDone) {
    auto request = std::make_shared<const HttpCallback>(std::move(onDone));
    requested_.push_back(url);
    waiting_.push_back({url, request});
    return request;
}

void ScriptedHttpClient::poll() {
    // Emptied first, so a request sent by a callback waits for the next poll.
    for (Waiting& waiting : std::exchange(waiting_, {})) {
        const HttpRequest request = waiting.request.lock();
        if (!request) continue;
        if (const std::optional<HttpResponse> response = responseTo(waiting.url)) {
            (*request)(*response);
        } else {
            waiting_.push_back(std::move(waiting));
        }
    }
}

std::optional<HttpResponse> ScriptedHttpClient::responseTo(const std::string& url) const {
    // An address that isWebUrl rejects matches no rule, not even a hold.
    for (auto rule = rules_.rbegin(); rule != rules_.rend() && isWebUrl(url); ++rule) {
        if (url.find(rule->fragment) != std::string::npos) return rule->response;
    }
    return HttpResponse{};
}

} // namespace platform
