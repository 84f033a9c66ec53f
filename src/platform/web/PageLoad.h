#pragma once

#include "platform/Signal.h"
#include "platform/net/HttpClient.h"
#include "platform/web/PainterProcess.h"

namespace platform {

class Platform;

// Takes an address to a painted page: fetches it, has it laid out, fetches the images and stylesheets that it
// turns out to need, and has it painted. Dropping it, also from inside its callback, ends all of that.
class PageLoad {
public:
    // Gets the address that the page came from, after any redirects, and no page if the load failed.
    using Callback = std::function<void(std::string url, std::optional<Page> page)>;
    // Asked before each redirect of the page itself. A refused load goes no further and reports nothing.
    using RedirectCheck = std::function<bool(const std::string& target)>;

    // Lays the page out for a window of that size, in stage units.
    PageLoad(Platform& platform, const std::string& url, int width, int height, RedirectCheck mayFollow,
             Callback onDone);

private:
    void fetchDocument(const std::string& url);
    void onDocument(const HttpResponse& response);
    void paint();
    void checkPainter();
    void fetch(const std::vector<std::string>& urls);
    void onResource(const std::string& url, const HttpResponse& response);
    void finish(std::optional<Page> page);

    Platform& platform_;
    RedirectCheck mayFollow_;
    Callback onDone_;
    const std::shared_ptr<PageSource> source_ = std::make_shared<PageSource>();
    std::map<std::string, HttpRequest> requests_;
    std::optional<PainterProcess> painter_;
    Connection polling_;
    int redirects_ = 0;
    int rounds_ = 0;
    std::size_t resourceBytes_ = 0;
};

} // namespace platform
