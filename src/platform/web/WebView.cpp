/*
 * Shows a painted page through the viewport and turns pointer events into scrolling or the
 * following of links. A finished load swaps its page in; until then the old one stays in use.
 * Drawing, dragging and link lookup share scroll_, the distance from the page's top to the
 * viewport's.
 */
#include "platform/web/WebView.h"

#include <cmath>
#include <utility>

#include "platform/Platform.h"
#include "platform/display/DisplayList.h"
#include "platform/net/Url.h"
#include "platform/web/PageLoad.h"

namespace platform {
namespace {

constexpr double kDragThreshold = 16;
constexpr double kWheelStep = 80;

} // namespace

WebView::WebView(Platform& platform, Listener listener)
    : Node(platform.stage), platform_(platform), listener_(std::move(listener)) {
    stage().addFloating(*this);
    on(Pointer::Press, [this](const PointerEvent& event) { touch_ = Touch{event.position, scroll_}; });
    on(Pointer::Move, [this](const PointerEvent& event) { drag(event.position); });
    on(Pointer::Release, [this](const PointerEvent& event) { release(event.position); });
    on(Pointer::Wheel, [this](const PointerEvent& event) { scrollTo(scroll_ + event.wheel * kWheelStep); });
}

WebView::~WebView() = default;

bool WebView::load(const std::string& url) {
    // Tested before load_ is replaced, so a refused address leaves a running load alone.
    if (!isWebUrl(url)) return false;
    load_ = std::make_unique<PageLoad>(
        platform_, url, static_cast<int>(viewport_.width), static_cast<int>(viewport_.height),
        listener_.onLocationChanging,
        [this](std::string from, std::optional<Page> page) { onLoaded(std::move(from), std::move(page)); });
    return true;
}

void WebView::onLoaded(std::string url, std::optional<Page> page) {
    // A copy, as the call may destroy the view.
    const std::function<void()> report = page ? listener_.onComplete : listener_.onError;
    // This destroys the load whose callback is running. The address and page are parameters held
    // by value, so they survive it.
    load_.reset();
    if (page) {
        location_ = std::move(url);
        page_ = std::move(*page);
        scroll_ = 0;
        // A finger still down began its drag at a scroll position of the old page.
        touch_.reset();
    }
    report();
}

void WebView::emit(DisplayList& list, const DrawState& state) const {
    if (!page_.picture) return;
    DrawState window = state;
    window.mask = state.toPixels.apply(viewport_);
    // The picture moves while the mask stays: with the viewport at y 100 and a scroll of 300, its
    // top lies at -200 and the mask cuts off what sticks out.
    const Rect box{viewport_.x, viewport_.y - scroll_, 1.0 * page_.width, 1.0 * page_.height};
    list.add(this, 0, Pixels{page_.picture}, box, window);
}

void WebView::drag(Point to) {
    if (!touch_) return;
    const Point moved{to.x - touch_->start.x, to.y - touch_->start.y};
    // Once set, this holds until release, even if the pointer comes back. A move by 12 and 12 is
    // about 17 long and starts a drag; 10 and 10 is about 14 and remains a tap.
    if (std::hypot(moved.x, moved.y) > kDragThreshold) touch_->dragging = true;
    if (touch_->dragging) scrollTo(touch_->startScroll - moved.y);
}

void WebView::release(Point at) {
    // Counts the last stretch too, so a release far from the press is no tap even if no move came
    // between.
    drag(at);
    const std::optional<Touch> touch = std::exchange(touch_, std::nullopt);
    if (!touch || touch->dragging || !viewport_.contains(at)) return;
    // With the viewport at y 100 and a scroll of 300, a tap at y 150 hits the page at 350.
    const Point onPage{at.x - viewport_.x, at.y - viewport_.y + scroll_};
    // Links are stored back to front, so the search from the end finds the topmost one.
    const auto link = std::find_if(page_.links.rbegin(), page_.links.rend(),
                                   [&](const Page::Link& each) { return each.box.contains(onPage); });
    if (link != page_.links.rend() && listener_.onLocationChanging(link->url)) load(link->url);
}

void WebView::scrollTo(double offset) {
    // The inner maximum keeps the upper bound from going negative, which std::clamp does not
    // allow: a page of 500 in a viewport of 800 stays at 0.
    scroll_ = std::clamp(offset, 0.0, std::max(0.0, page_.height - viewport_.height));
}

} // namespace platform
