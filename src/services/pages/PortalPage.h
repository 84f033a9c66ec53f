#pragma once

#include <memory>
#include <string>

#include "platform/Geometry.h"

namespace app {
class Main;
}
namespace platform {
class WebView;
}

namespace services {

// One of the portal's pages in a web view above the game: what the ad slots, the launch ad and the app wall
// share. A page is judged by its title alone, and a tap that would leave it opens the browser.
class PortalPage {
public:
    PortalPage(const PortalPage&) = delete;
    PortalPage& operator=(const PortalPage&) = delete;

    // Where the page goes, in stage coordinates.
    const platform::Rect& area() const { return area_; }
    bool started() const { return StartFlg; }
    bool is_conmplete() const { return state_ == State::Accepted; }

protected:
    enum class State { None, Loading, Accepted, Failed };

    // Adds the runtime's version to the address.
    PortalPage(app::Main& main, const std::string& url, const platform::Rect& area = {});
    ~PortalPage();

    virtual void onConmplete() = 0;
    virtual void onWebViewError() = 0;
    // Whether the view is to follow a link to that address itself.
    virtual bool staysInside(const std::string& target) const = 0;

    // The view starts hidden, with nothing loaded.
    void createView();
    void deleteView();
    void load();
    bool hasAcceptableTitle() const;
    void show();
    void hide();

    app::Main& main;
    std::unique_ptr<platform::WebView> webView; // Null while a video ad needs its memory.
    platform::Rect area_;
    State state_ = State::None;
    bool StartFlg = false; // It is wanted on the screen.

private:
    bool onWebViewLocChanging(const std::string& target);

    std::string adUrl;
    std::string adUrl_ram; // Of the last load, with its cache buster.
};

} // namespace services
