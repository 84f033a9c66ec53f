/*
 * Runs a load as a chain of callbacks: the document is requested, through redirects if need be,
 * and handed to a painter. That answers with a finished page or with the addresses it lacks, which
 * are fetched into source_ before the next painter starts. Painting and fetching take turns, so
 * source_ stays unchanged while a painter reads it.
 */
#include "platform/web/PageLoad.h"

#include <utility>

#include "platform/Platform.h"

namespace platform {
namespace {

// The page, then its stylesheets and images, then those that the stylesheets name.
constexpr int kMaxRounds = 3;
constexpr std::size_t kMaxResources = 48;
constexpr std::size_t kMaxResourceBytes = 8 << 20;

} // namespace

PageLoad::PageLoad(Platform& platform, const std::string& url, int width, int height, RedirectCheck mayFollow,
                   Callback onDone)
    : platform_(platform), mayFollow_(std::move(mayFollow)), onDone_(std::move(onDone)) {
    source_->width = width;
    source_->height = height;
    source_->scale = platform.device.facts.screenWidth / platform.stage.visibleArea().width;
    fetchDocument(url);
}

void PageLoad::fetchDocument(const std::string& url) {
    source_->url = url;
    requests_[url] = platform_.http.send(url, HttpClient::Redirects::Report,
                                         [this](const HttpResponse& response) { onDocument(response); });
}

void PageLoad::onDocument(const HttpResponse& response) {
    requests_.clear();
    // Only redirects are counted. One past the limit is treated like any other answer.
    if (!response.redirect.empty() && ++redirects_ <= HttpClient::kMaxRedirects) {
        if (mayFollow_(response.redirect)) fetchDocument(response.redirect);
        return;
    }
    if (!response.ok()) return finish(std::nullopt);
    source_->html = response.body;
    paint();
}

void PageLoad::paint() {
    // Rounds 1 and 2 may ask for more, but round 3 must paint with what it has. So must any round
    // once 48 resources are stored.
    source_->mayAsk = ++rounds_ < kMaxRounds && source_->resources.size() < kMaxResources;
    painter_.emplace(source_);
    polling_ = platform_.timers.every(1, [this] { checkPainter(); });
}

void PageLoad::checkPainter() {
    if (!painter_->hasEnded(platform_.clock.waitsForWork())) return;
    // The result has to be taken out before the painter that holds it is destroyed.
    std::optional<Page> page = painter_->takeResult();
    polling_.reset();
    painter_.reset();
    page && !page->wanted.empty() ? fetch(page->wanted) : finish(std::move(page));
}

void PageLoad::fetch(const std::vector<std::string>& urls) {
    for (const std::string& url : urls) {
        // Requests under way count too: with 40 resources stored, only 8 more are started. The
        // painter may ask only below the limit, so at least one request starts and leads to the
        // next round.
        if (source_->resources.size() + requests_.size() == kMaxResources) break;
        requests_[url] =
            platform_.http.get(url, [this, url](const HttpResponse& response) { onResource(url, response); });
    }
}

void PageLoad::onResource(const std::string& url, const HttpResponse& response) {
    // A failed or oversized resource still gets its entry, with an empty body. With 7 MiB stored,
    // a body of 2 MiB is left out, yet a later one of 1 MiB still fits.
    std::string& body = source_->resources[url];
    if (response.ok() && resourceBytes_ + response.body.size() <= kMaxResourceBytes) body = response.body;
    resourceBytes_ += body.size();
    requests_.erase(url);
    if (requests_.empty()) paint();
}

void PageLoad::finish(std::optional<Page> page) {
    // The callback is moved out of the member and gets its arguments by value, so it outlives this
    // load if it destroys it.
    std::exchange(onDone_, {})(source_->url, std::move(page));
}

} // namespace platform
