/*
 * Runs a web view for a derived class, which decides when to load, show and hide it. The view's
 * completion and error go on to that class, while a change of address is decided here. Hiding
 * moves the view off the stage, so its page stays loaded.
 */
#include "services/pages/PortalPage.h"

#include "app/Main.h"
#include "app/common/MyUtil.h"
#include "platform/Platform.h"
#include "platform/web/WebView.h"
#include "services/Requests.h"

namespace services {
namespace {

constexpr double kHiddenY = -2000;
constexpr const char* kErrorPageMarks[] = {"404", "Not", "ページが"};

} // namespace

// The address must already have a query, since the version is added after an ampersand.
PortalPage::PortalPage(app::Main& main, const std::string& url, const platform::Rect& area)
    : main(main),
      area_(area),
      adUrl(url + "&airVer=" + std::to_string(main.platform.device.facts.descriptorVersion())) {
    createView();
}

// Defined here because the unique_ptr needs the complete WebView type to delete the view.
PortalPage::~PortalPage() = default;

void PortalPage::createView() {
    platform::WebView::Listener listener{
        .onComplete = [this] { onConmplete(); },
        .onError = [this] { onWebViewError(); },
        .onLocationChanging = [this](const std::string& target) { return onWebViewLocChanging(target); },
    };
    webView = std::make_unique<platform::WebView>(main.platform, std::move(listener));
    hide();
}

void PortalPage::deleteView() {
    webView.reset();
    // Without this, is_conmplete would still be true for a new view that holds nothing.
    state_ = State::None;
}

void PortalPage::load() {
    state_ = State::Loading;
    adUrl_ram = withCacheBuster(adUrl);
    // Needs a view. A load that is refused at once reports its failure before this call returns.
    if (!webView->load(adUrl_ram)) onWebViewError();
}

bool PortalPage::hasAcceptableTitle() const {
    const std::string& title = webView->title();
    // The marks are matched anywhere in the title and with their case, so "404 Not Found" is
    // refused and so is an empty title.
    return !title.empty() && std::ranges::none_of(kErrorPageMarks, [&](const char* mark) {
        return title.find(mark) != std::string::npos;
    });
}

void PortalPage::show() {
    if (webView) webView->setViewport(area_);
}

void PortalPage::hide() {
    if (webView) webView->setViewport({area_.x, kHiddenY, area_.width, area_.height});
}

bool PortalPage::onWebViewLocChanging(const std::string& target) {
    // Until the page is accepted every change of address passes, redirects included. After that
    // only a move from the loaded page to another address counts; going to the same page, with or
    // without its cache buster, does not.
    const bool leavesLoadedPage =
        is_conmplete() && webView->location() == adUrl_ram && target != adUrl_ram && target != adUrl;
    if (!leavesLoadedPage || staysInside(target)) return true;
    app::MyUtil::webOpen(target);
    return false;
}

} // namespace services
