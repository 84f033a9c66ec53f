/*
 * Runs HTTP transfers on one worker thread and hands their results back on the thread that calls
 * poll. A request gets an id and goes to the worker as an order; the worker feeds it to libcurl
 * and queues a response under the same id, which poll matches to the waiting callback. Only the
 * two queues, guarded by one mutex, and the quitting flag pass between the threads, while the
 * transfers themselves stay with the worker.
 */
#include "platform/net/curl/CurlHttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/Url.h"

namespace platform {
namespace {

constexpr long kTimeoutSeconds = 60;
// Only an upper limit: a new order, a cancellation or quitting wakes the worker sooner.
constexpr int kIdleWaitMs = 60'000;
constexpr const char* kProtocols = "http,https";

// One request, which is part of the multi handle for as long as it lives.
class Transfer {
public:
    Transfer(CURLM* multi, const std::string& url, HttpClient::Redirects redirects)
        : multi_(multi), easy_(curl_easy_init()) {
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, long{redirects == HttpClient::Redirects::Follow});
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, long{HttpClient::kMaxRedirects});
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT, kTimeoutSeconds);
        // Keeps libcurl from using signals for timeouts, which does not suit a program with
        // several threads.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L); // Quitting does not wait for a name lookup.
        curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &body_);
        curl_multi_add_handle(multi_, easy_);
    }

    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    // libcurl holds the address of body_, so a transfer must stay where it was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool owns(const CURL* easy) const { return easy == easy_; }

    // Moves the body out, so it can be called only once. The redirect address belongs to the easy
    // handle and is copied before the transfer is erased.
    HttpResponse takeResponse() {
        long status = 0;
        const char* redirect = nullptr;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &redirect);
        return {static_cast<int>(status), std::move(body_), redirect ? redirect : ""};
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // The error aborts the transfer, which then ends as a plain failure with status 0 and no
        // partial body. A body of exactly kMaxBodySize still passes.
        if (body.size() + size > HttpClient::kMaxBodySize) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, size);
        return size;
    }

    CURLM* multi_;
    CURL* easy_;
    std::string body_;
};

} // namespace

// The thread that drives the transfers, with a queue in each direction.
class CurlHttpClient::Worker {
public:
    using Responses = std::vector<std::pair<int, HttpResponse>>;

    ~Worker() {
        // The flag is set before the wakeup, so that the woken loop sees it. The join comes before
        // the cleanup because the transfers remove themselves from the multi handle as run
        // returns.
        quitting_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    // A name server that is out of reach takes seconds to say even that it knows no .invalid host.
    void start(int id, const std::string& url, Redirects redirects) {
        // A refused address gets its empty response through the same queue, so its callback still
        // waits for a poll and never runs inside send.
        isWebUrl(url) && !hasInvalidHost(url) ? send({id, url, redirects}) : respond(id, {});
    }
    void cancel(int id) { send({id, std::nullopt}); }

    Responses takeResponses() {
        const std::scoped_lock lock(mutex_);
        // Takes the whole queue at once, so the lock is free again before any callback runs.
        return std::exchange(responses_, {});
    }

private:
    struct Order {
        int id;
        std::optional<std::string> url; // None cancels.
        Redirects redirects;
    };

    void send(Order order) {
        const std::scoped_lock lock(mutex_);
        orders_.push_back(std::move(order));
        // Unlike the other multi calls, this one may come from another thread while the worker
        // polls.
        curl_multi_wakeup(multi_);
    }

    std::vector<Order> takeOrders() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(orders_, {});
    }

    void respond(int id, HttpResponse response) {
        const std::scoped_lock lock(mutex_);
        responses_.emplace_back(id, std::move(response));
    }

    void run() {
        std::map<int, Transfer> transfers;
        while (!quitting_) {
            for (const Order& order : takeOrders()) {
                if (order.url) {
                    transfers.try_emplace(order.id, multi_, *order.url, order.redirects);
                } else {
                    // Does nothing if the transfer has already finished or never started.
                    transfers.erase(order.id);
                }
            }
            int count = 0;
            curl_multi_perform(multi_, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) finish(transfers, *message);
            // A wakeup that came after the orders were taken is remembered and makes this return
            // at once, so no order is left lying.
            curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
        }
    }

    void finish(std::map<int, Transfer>& transfers, const CURLMsg& message) {
        for (auto& [id, transfer] : transfers) {
            if (!transfer.owns(message.easy_handle)) continue;
            respond(id, message.data.result == CURLE_OK ? transfer.takeResponse() : HttpResponse{});
            // Erasing invalidates the message as well as the entry, so the result is read first
            // and the loop is left at once. The copy of the id keeps the key from referring into
            // the entry being destroyed.
            transfers.erase(int{id});
            return;
        }
    }

    CURLM* multi_ = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
    std::atomic<bool> quitting_ = false;
    std::mutex mutex_; // Guards both queues.
    std::vector<Order> orders_;
    Responses responses_;
    // Declared last: members are initialised in order, so the handle, the flag, the mutex and the
    // queues exist before run starts.
    std::thread thread_{[this] { run(); }};
};

CurlHttpClient::CurlHttpClient() = default;
CurlHttpClient::~CurlHttpClient() = default;

HttpRequest CurlHttpClient::send(const std::string& url, Redirects redirects, HttpCallback onDone) {
    if (!worker_) worker_ = std::make_unique<Worker>();
    auto request = std::make_shared<const HttpCallback>(std::move(onDone));
    // Holds only a weak pointer, so the caller's copy alone keeps the request alive and poll can
    // notice when it is dropped.
    waiting_[++lastId_] = request;
    worker_->start(lastId_, url, redirects);
    return request;
}

void CurlHttpClient::poll() {
    if (!worker_) return;
    std::erase_if(waiting_, [this](const auto& entry) {
        if (entry.second.expired()) worker_->cancel(entry.first);
        return entry.second.expired();
    });
    for (const auto& [id, response] : worker_->takeResponses()) {
        // The entry leaves the map before the callback runs, so the callback may send new
        // requests. A response to a cancelled request finds no entry and is ignored.
        const auto entry = waiting_.extract(id);
        // The lock keeps the callback alive while it runs, even if it drops its own request. It
        // yields null if an earlier callback in this loop dropped this one.
        if (const HttpRequest request = entry ? entry.mapped().lock() : nullptr) (*request)(response);
    }
}

} // namespace platform
