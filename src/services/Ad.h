#pragma once

#include <cstdint>
#include <optional>

#include "platform/Signal.h"
#include "services/pages/PortalPage.h"

namespace services {

class Services;

// A slot that shows one of the portal's ad pages over the game: the footer, or a rectangle in a dialog. The
// page is on the screen only while it is accepted, started and not suspended. It reloads on a slow tick.
class Ad final : public PortalPage {
public:
    enum class Event { DISPLAY_OK, DISPLAY_NG };

    // Adds the sizes of the screen to the address. Nothing is loaded yet.
    Ad(app::Main& main, const Services& services, const std::string& url);

    // Places the slot, and loads its page if there is none or it has grown old.
    void _set(const platform::Rect& area);
    // Places it along the bottom of what the screen shows.
    void _setDisplayFotter();
    void _start();
    void _stop();
    // Suspend and resume.
    void _chudan();
    void _onActive();

    // Tells each time that the page is put on the screen or taken off, even if it was so already.
    platform::Signal<Event> events;

private:
    void onConmplete() override;
    void onWebViewError() override;
    bool staysInside(const std::string& target) const override;

    bool needsPage() const { return state_ == State::None || state_ == State::Failed; }
    void _reload();
    void _createWebView();
    void present();
    void display();
    void withdraw();
    void startTimer();
    void play_loop();

    const Services& services_;
    platform::Connection timer;
    bool timerFlg = false;                 // The timer has been started at least once.
    int timerCnt = 0;                      // Ticks since a reload was last asked for.
    bool chudanFlg = false;                // Suspended.
    std::optional<std::int64_t> load_time; // When the running load began.
};

} // namespace services
