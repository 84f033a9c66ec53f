/*
 * Shows the launch ad if its page comes up in time. _start sets a timer and starts the page; when
 * the page shows, _complete drops the timer, reveals the frame and suspends the banners. A
 * timeout, a page error and the close button all end in call_zengamen_stop, where Services calls
 * _stop and resumes the banners.
 */
#include "services/pages/Zengamen.h"

#include "app/Main.h"
#include "app/SaveAlert.h"
#include "platform/Platform.h"
#include "services/Requests.h"
#include "services/Services.h"

namespace services {
namespace {

using app::Main;

constexpr int kLoadBudgetMillis = 3000;

std::string pageUrl(const Main& main) {
    // The portal is told the screen's whole height, beyond what the game uses of it.
    const platform::DeviceFacts& device = main.platform.device.facts;
    // From the maximum on, the height is worked out from the device in stage units: on a stage 600
    // wide, a screen of 1200 by 2600 gives 2600 * 600 / 1200 = 1300.
    const int height = main.displaynHeight < Main::kMaxDisplayHeight
                           ? main.displaynHeight
                           : device.screenHeight * Main::stageWidth / device.screenWidth;
    return portalUrl(main, "/app_cm/300x250_disp_ver2.php?app_id=" + std::to_string(main.appID) +
                               "&d_h=" + std::to_string(height) + "&d_w=" + std::to_string(main.displayWidth) +
                               "&v_no=" + main.vNo);
}

} // namespace

Zengamen::Zengamen(Main& main, Services& services)
    : Clip(main.stage(), "services/Zengamen"),
      main_(main),
      services_(services),
      adZengamen(
          main, pageUrl(main), child("page").bounds(), [this] { _complete(); },
          [this] { services_.call_zengamen_stop(); }) {
    setName(app::SaveAlert::kLaunchAdName);
    child("ad_waku.close_btn").on(platform::Pointer::Press, [this](const auto&) {
        services_.call_zengamen_stop();
    });
}

void Zengamen::_start() {
    // Set before the page starts, because a load can fail at once and the _stop that follows must
    // find the timer to cancel it.
    timer = main_.platform.timers.after(kLoadBudgetMillis, [this] { services_.call_zengamen_stop(); });
    adZengamen._start();
}

void Zengamen::_stop() {
    timer.reset();
    adZengamen._stop();
    adZengamen._deleteWebView();
    // Comes last, as it takes the clip that holds the page off its parent. Services has dropped
    // its pointer by then.
    main_.removeChild(*this);
}

void Zengamen::_complete() {
    // The time limit covers loading alone; once shown, the ad is no longer closed by the clock.
    timer.reset();
    child("ad_waku").show();
    child("loading").hide();
    services_.ad_chudan_all();
}

} // namespace services
