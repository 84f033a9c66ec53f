/*
 * Loads a web page into a slot and decides when it may be seen. _reload starts a load, and
 * onConmplete or onWebViewError settles it as Accepted or Failed. present, display and withdraw
 * turn that result, the started and suspended flags and any overlay into showing or hiding, and
 * send the matching event. A timer counts ticks towards the next reload; it drops itself while the
 * game is suspended, and _onActive starts it again.
 */
#include "services/Ad.h"

#include <cmath>

#include "app/Main.h"
#include "platform/Platform.h"
#include "platform/web/WebView.h"
#include "services/Services.h"

namespace services {
namespace {

using app::Main;

constexpr int kTickMillis = 10'000;
constexpr int reload_sec = 60;    // Ticks after which a page is replaced.
constexpr int reload_sec_ng = 10; // Ticks after which a failed page is tried again.
constexpr int kLoadPatienceMillis = 5000;
constexpr int kFooterHeight = 100;

std::string sizeVariables(const Main& main) {
    const platform::DeviceFacts& device = main.platform.device.facts;
    const std::pair<const char*, int> sizes[] = {
        {"&c_h=", device.screenHeight}, {"&c_w=", device.screenWidth},  {"&s_h=", Main::stageHeight},
        {"&s_w=", Main::stageWidth},    {"&d_h=", main.displaynHeight}, {"&d_w=", main.displayWidth},
    };
    std::string variables;
    // Each key brings its own ampersand, so the address in front is expected to have a query
    // already.
    for (const auto& [key, size] : sizes) variables += key + std::to_string(size);
    return variables;
}

} // namespace

Ad::Ad(Main& main, const Services& services, const std::string& url)
    : PortalPage(main, url + sizeVariables(main)), services_(services) {}

void Ad::_set(const platform::Rect& area) {
    area_ = {std::trunc(area.x), std::trunc(area.y), std::trunc(area.width), std::trunc(area.height)};
    // Uses hide and not withdraw, so placing a slot that may not show sends no DISPLAY_NG.
    StartFlg && is_conmplete() && !chudanFlg ? display() : hide();
    if (needsPage() || timerCnt >= reload_sec) _reload();
}

// By the screen as it is reported, even where the game itself keeps to the design stage.
void Ad::_setDisplayFotter() {
    const platform::DeviceFacts& device = main.platform.device.facts;
    // At most one side outgrows the stage. If the stage were 640 by 960, a 1200 by 900 screen
    // would give a width of 1280 and, through the clamp, a height of 960; left is then -320, as
    // the stage sits in the middle.
    const int width = std::max(Main::stageWidth, device.screenWidth * Main::stageHeight / device.screenHeight);
    const int height = std::clamp(device.screenHeight * Main::stageWidth / device.screenWidth,
                                  Main::stageHeight, Main::kMaxDisplayHeight);
    const int left = (Main::stageWidth - width) / 2;
    const int bottom = (Main::stageHeight + height) / 2;
    _set({1.0 * left, 1.0 * (bottom - kFooterHeight), 1.0 * width, kFooterHeight});
}

void Ad::_start() {
    StartFlg = true;
    if (is_conmplete()) {
        present();
        // Even when suspended: nothing else brings the footer back after a long absence.
        if (!services_.isOverlayUp()) display();
    } else if (needsPage()) {
        if (!webView) createView();
        _reload();
    }
    // Asks the flag and not the timer: after play_loop has dropped the timer, the flag stays set
    // and the restart is left to _onActive.
    if (!timerFlg) startTimer();
}

void Ad::_stop() {
    StartFlg = false;
    withdraw();
}

void Ad::_chudan() {
    if (services_.isVideoRunning()) {
        deleteView();
        // Otherwise the wait in _reload could hold back the first load of the view that replaces
        // this one.
        load_time.reset();
    }
    withdraw();
    if (timerFlg) chudanFlg = true;
}

void Ad::_onActive() {
    chudanFlg = false;
    _createWebView();
    if (timerFlg && !timer) startTimer();
}

void Ad::onConmplete() {
    load_time.reset();
    // A completion that arrives after an error must not turn the failed page into an accepted one.
    if (state_ == State::Failed) return hide();
    if (is_conmplete() && webView->title().empty()) return;
    state_ = hasAcceptableTitle() ? State::Accepted : State::Failed;
    is_conmplete() && StartFlg ? present() : withdraw();
}

void Ad::onWebViewError() {
    load_time.reset();
    // A late error leaves a page that is already complete on the screen.
    if (is_conmplete()) return;
    state_ = State::Failed;
    withdraw();
}

bool Ad::staysInside(const std::string& target) const {
    return services_.adNG.covers(target);
}

void Ad::_reload() {
    timerCnt = 0;
    const std::int64_t now = main.platform.clock.millis();
    // A load gets 5 seconds before another may replace it: begun at 1000, it blocks a request at
    // 4000 but not one at 6000. The tick count is already back at 0, so a dropped request waits a
    // whole interval again.
    if (!webView || (load_time && now - *load_time < kLoadPatienceMillis)) return;
    load_time = now;
    load();
}

// Shows the page again, or makes a new view if a video took the last.
void Ad::_createWebView() {
    const bool isNew = !webView;
    if (isNew) createView();
    if (StartFlg && is_conmplete()) return display();
    hide();
    if (!StartFlg) return;
    if (needsPage()) _reload();
    if (isNew) events.emit(Event::DISPLAY_OK);
}

// Shows an accepted page of a started slot unless something holds it back.
void Ad::present() {
    if (chudanFlg) return withdraw();
    services_.isOverlayUp() ? _chudan() : display();
}

void Ad::display() {
    show();
    events.emit(Event::DISPLAY_OK);
}

void Ad::withdraw() {
    hide();
    events.emit(Event::DISPLAY_NG);
}

void Ad::startTimer() {
    timerFlg = true;
    timer = main.platform.timers.every(kTickMillis, [this] { play_loop(); });
}

void Ad::play_loop() {
    if (main.chudanFlg) return timer.reset();
    ++timerCnt;
    if (!webView) return;
    // With ticks of 10 seconds, a failed page is retried after 100 seconds, started or not, and
    // the page of a started slot is replaced after 10 minutes.
    if (state_ == State::Failed ? timerCnt >= reload_sec_ng : StartFlg && timerCnt >= reload_sec) _reload();
}

} // namespace services
