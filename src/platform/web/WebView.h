#pragma once

#include <optional>

#include "platform/display/Node.h"
#include "platform/web/Page.h"

namespace platform {

class PageLoad;
class Platform;

// A window on a web page, floating above the whole display tree. It is hidden by moving its viewport off the
// screen, where it goes on loading. The page scrolls by drag and wheel; it runs no scripts. What the view
// reports comes between frames, and a report of a load's end may destroy it.
class WebView : public Node {
public:
    struct Listener {
        std::function<void()> onComplete;
        std::function<void()> onError; // The page before stays.
        // A link was tapped, or a load is being redirected. The view follows only if this answers true.
        std::function<bool(const std::string& target)> onLocationChanging;
    };

    WebView(Platform& platform, Listener listener);
    ~WebView() override;

    // In stage coordinates. A page keeps the size that the viewport had when its load began.
    void setViewport(const Rect& viewport) { viewport_ = viewport; }
    Rect localBounds() const override { return viewport_; }

    // Replaces any running load. False, and nothing happens, unless the address is http or https.
    bool load(const std::string& url);

    // Of the page on show; empty before the first.
    const std::string& location() const { return location_; }
    const std::string& title() const { return page_.title; }

protected:
    void emit(DisplayList& list, const DrawState& state) const override;

private:
    struct Touch {
        Point start;
        double startScroll;
        bool dragging = false;
    };

    void onLoaded(std::string url, std::optional<Page> page);
    void drag(Point to);
    void release(Point at);
    void scrollTo(double offset);

    Platform& platform_;
    Listener listener_;
    Rect viewport_;
    std::unique_ptr<PageLoad> load_;
    std::string location_;
    Page page_;
    double scroll_ = 0;
    std::optional<Touch> touch_;
};

} // namespace platform
