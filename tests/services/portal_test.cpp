// The game against a portal of its own on loopback, over real HTTP.
#include <httplib.h>

#include <regex>

#include "platform/net/curl/CurlHttpClient.h"
#include "services/Phone.h"

namespace services {
namespace {

using platform::HttpResponse;
using testing::ElementsAre;
using testing::IsEmpty;

// Sends every request to one port, with its host as the first step of its path. Time stands still until the
// answers are in.
class LoopbackClient final : public platform::HttpClient {
public:
    explicit LoopbackClient(int port) : origin_("http://127.0.0.1:" + std::to_string(port) + "/") {}

    platform::HttpRequest send(const std::string& url, Redirects redirects,
                               platform::HttpCallback onDone) override {
        // The callback holds the flag and the list only watches it. If a request is dropped along
        // with its callback, the flag expires, and poll() does not wait for an answer that cannot
        // come.
        const auto answered = std::make_shared<bool>(false);
        waiting_.push_back(answered);
        return curl_.send(origin_ + url.substr(kScheme.size()), redirects, [=](const HttpResponse& response) {
            *answered = true;
            onDone(response);
        });
    }

    // Blocks in real time until no request is open, while the game's own clock stands still. A
    // callback may send another request: that one joins the list during curl_.poll() and keeps the
    // loop going.
    void poll() override {
        const auto isOver = [](const auto& answered) { return answered.expired() || *answered.lock(); };
        for (; !waiting_.empty(); std::erase_if(waiting_, isOver)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            curl_.poll();
        }
    }

private:
    static constexpr std::string_view kScheme = "http://";

    std::string origin_;
    platform::CurlHttpClient curl_;
    std::vector<std::weak_ptr<bool>> waiting_;
};

class LoopbackPortal : public testing::Test {
protected:
    using Handler = std::function<void(const std::string& path, httplib::Response&)>;

    ~LoopbackPortal() override {
        // The order matters. The game uses the client by pointer, so it goes first. The server has
        // to stop before join() can return. Each test must have called launch(), as joining a
        // thread that was never started throws.
        phone.reset();
        client.reset();
        server.stop();
        thread.join();
    }

    void launch(const Handler& handler) {
        server.Get(".*", [this, handler](const httplib::Request& request, httplib::Response& response) {
            // The handlers run on the server's threads, while the test reads the list on its own.
            const std::scoped_lock lock(mutex);
            // Replaces the changing number, also where the parameter is called xram, so that
            // addresses can be compared as whole strings.
            seen.push_back(std::regex_replace(request.target, std::regex("ram=[0-9]+"), "ram=N"));
            handler(request.path, response);
        });
        // Binding comes before listening, because the client needs the port that the system
        // picked.
        client.emplace(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        // Comes last, since the game sends requests as soon as it exists.
        phone.emplace(support::kIphone, app::createScene, &*client);
    }

    // Takes the game through everything that asks a server, over a first launch and a second.
    void askForEverything() {
        phone->settle();
        // The ampersand in the token shows whether it is encoded: it must arrive as %26 and not
        // begin a new parameter.
        phone->extensions().tokenReceived.emit("a1&b2");
        phone->step();
        phone->relaunch();
        phone->settle();
        // Takes away the launch advertisement of the second run, so that the wall is opened over a
        // clear game.
        phone->services().closeOverlays();
        phone->services().requestMovieUrl();
        phone->main().ad_450_375._set({95, 170, 450, 375});
        phone->main().ad_300_250._set({170, 196, 300, 250});
        phone->main().openAppWall();
        phone->letLoad();
    }

    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::vector<std::string> seen;
    std::optional<LoopbackClient> client;
    std::optional<support::Phone> phone;
};

TEST_F(LoopbackPortal, SeesEachRequestWithItsParameters) {
    launch([](const std::string& path, httplib::Response& response) {
        response.body = path.ends_with("reword_ver2.php") ? "maio_key_ios_inter=K" : support::adPage();
    });
    askForEverything();

    const std::string portal = "/" + phone->main().domain;
    // The screen of 750x1334 is 640 units wide and 1334 * 640 / 750 = 1138 high. The wall's height
    // grows by the same 178 units, from 840 to 1018.
    const std::string sizes =
        "&v_no=1.5.0&c_h=1334&c_w=750&s_h=960&s_w=640&d_h=1138&d_w=640&airVer=33&xram=N";
    // Held to the end of the test. The handler needs the same mutex, so nothing below may send a
    // request and wait for its reply.
    const std::scoped_lock lock(mutex);
    EXPECT_THAT(
        std::set(seen.begin(), seen.end()),
        testing::UnorderedElementsAre(
            portal + "/api_v1/get_reword_ver2.php?app_id=85&os=2&xram=N",
            portal + "/api_v1/ad_ng_list.php?xram=N", portal + "/ad/kavro/kavro_fotter.php?app_id=85" + sizes,
            portal + "/ad/kavro/kavro_600_500.php?app_id=85&width=450" + sizes,
            portal + "/ad/kavro/kavro_600_500.php?app_id=85&width=300" + sizes,
            portal + "/app_cm/300x250_disp_ver2.php?app_id=85&d_h=1138&d_w=640&v_no=1.5.0&airVer=33&xram=N",
            portal + "/prof/index_ver3.php?app_id=85&v_no=1.5.0&width=620&height=1018&airVer=33&xram=N",
            portal + "/install/kavro_install.php?ram=N&os=1",
            portal + "/api_v1/get_movie_urlstall.php?ram=N&app_id=85",
            "/" + phone->main().push_domain +
                "/APN/regist.php?registration_id=a1%26b2&app_id=mv-kavro&client_id=1&apn_div=development"));
    EXPECT_EQ(phone->kept("install"), 1);
    EXPECT_EQ(phone->kept("pushComp"), 1);
    EXPECT_TRUE(phone->services().videoRewards.isAdAvailable_Inter());
    ASSERT_THAT(phone->pagesShown(), testing::SizeIs(1));
    phone->tap(phone->pagesShown().front().centre());
    EXPECT_THAT(phone->browsed(), ElementsAre("http://shop.example/"));
}

TEST_F(LoopbackPortal, AnEndlessBodyFailsEveryRequest) {
    launch([](const std::string&, httplib::Response& response) {
        // The provider goes on writing for as long as the connection takes it, so the reply has no
        // end. Its start has an acceptable title and a name with a value, which means that the
        // failure has to come from the length and not from the content.
        response.set_chunked_content_provider("text/html", [](std::size_t, httplib::DataSink& sink) {
            const std::string more = "<title>ad</title>a=" + std::string(1 << 16, 'b');
            return sink.write(more.data(), more.size());
        });
    });
    askForEverything();
    EXPECT_THAT(phone->pagesShown(), IsEmpty());
    EXPECT_THAT(phone->services().adNG.get_ng_list(), IsEmpty());
    EXPECT_FALSE(phone->main().sinsaCheck());
    // The install report counts as unsent, since its reply never came to an end.
    EXPECT_EQ(phone->kept("install"), 0);
    phone->startAt(105);
    EXPECT_FALSE(phone->services().isOverlayUp());
}

} // namespace
} // namespace services
