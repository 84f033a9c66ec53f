#pragma once

#include <map>

#include "platform/net/HttpClient.h"

namespace platform {

// HTTP through libcurl. The transfers run on a worker, since even cancelling one can wait for a name lookup.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    HttpRequest send(const std::string& url, Redirects redirects, HttpCallback onDone) override;
    void poll() override;

private:
    class Worker;

    std::unique_ptr<Worker> worker_; // Started by the first request.
    std::map<int, HttpRequest::weak_type> waiting_;
    int lastId_ = 0;
};

} // namespace platform
