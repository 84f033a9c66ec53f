/*
 * Runs the HTTP client against a real server on a free local port, and checks which addresses the
 * browser takes. The server answers on threads of its own, while the callbacks run when the test
 * polls the client; fetch() turns the two into one blocking call.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <optional>

#include "platform/net/curl/CurlHttpClient.h"
#include "platform/net/scripted/RecordingBrowser.h"

namespace platform {
namespace {

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        using httplib::Request, httplib::Response;
        server.Get("/echo", [](const Request& in, Response& out) { out.body = in.get_param_value("text"); });
        server.Get("/go",
                   [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        server.Get("/huge",
                   [](const Request&, Response& out) { out.body.resize(HttpClient::kMaxBodySize + 1); });
        server.Get("/slow", [this](const Request&, Response&) { released.wait(); });
        host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        // Listening blocks until the server is stopped, hence the thread. The port is known before
        // it, from the binding.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~HttpTest() override {
        // The handler of /slow may still be waiting for this; unless it is let go first, the
        // server's threads cannot finish and the join would hang.
        release.set_value();
        client.reset();
        server.stop();
        thread.join();
    }

    HttpResponse fetch(const std::string& url,
                       HttpClient::Redirects redirects = HttpClient::Redirects::Follow) {
        std::optional<HttpResponse> result;
        // The handle is kept until the answer is in, since dropping it cancels the request.
        const HttpRequest request =
            client->send(url, redirects, [&](const HttpResponse& response) { result = response; });
        // An answer must not come from within send(), only from poll(). The loop below has no time
        // limit: it relies on failures being answered too.
        EXPECT_FALSE(result);
        while (!result) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            client->poll();
        }
        return *result;
    }

    httplib::Server server;
    std::string host;
    std::thread thread;
    std::promise<void> release;
    // Made from the promise, which must stay declared above it.
    std::shared_future<void> released = release.get_future();
    std::optional<CurlHttpClient> client{std::in_place};
};

TEST_F(HttpTest, AnswersWithAStatusOrFails) {
    const std::string text = "浮気？ a&b=c\n+%";
    EXPECT_EQ(fetch(host + "/echo?text=" + percentEncode(text)).body, text);
    EXPECT_EQ(fetch(host + "/go?to=/echo", HttpClient::Redirects::Report).redirect, host + "/echo");

    // Status 0 means that no usable answer came: a body one byte over the limit, a scheme that is
    // not for the web, also behind a redirect, or a port that refuses.
    const std::pair<std::string, int> cases[] = {
        {host + "/echo", 200},      {host + "/go?to=/echo", 200}, {host + "/nothing", 404},
        {host + "/huge", 0},        {"file:///etc/hostname", 0},  {host + "/go?to=file:///etc/hostname", 0},
        {"http://127.0.0.1:1/", 0},
    };
    for (const auto& [url, status] : cases) EXPECT_EQ(fetch(url).status, status) << url;
}

TEST_F(HttpTest, ASlowRequestHoldsNothingUpAndADroppedOneIsNeverAnswered) {
    const auto unexpected = [](const HttpResponse&) { ADD_FAILURE(); };
    const HttpRequest slow = client->get(host + "/slow", unexpected);
    client->get(host + "/echo", unexpected).reset();
    // Polls the client until its own answer is in, while /slow still waits; a wrong call of the
    // other two callbacks would show here.
    EXPECT_TRUE(fetch(host + "/echo").ok());
}

TEST(Browser, OpensWebAddressesOnly) {
    RecordingBrowser browser;
    for (const char* url :
         {"file:///etc/passwd", "--help", "javascript:alert(1)", " http://a", "http://a\nb", ""}) {
        EXPECT_FALSE(browser.open(url)) << url;
    }
    EXPECT_TRUE(browser.open("HTTPS://example.com/?a=$(b)"));
    // Capitals in the scheme are accepted, and the refused addresses have left no record.
    EXPECT_EQ(browser.opened().size(), 1U);
}

} // namespace
} // namespace platform
