/*
 * Shows the app wall, a clip with a loading sign, a close button and a web page in front. The
 * page's callbacks only switch the loading sign: it goes when the page shows and returns when the
 * page fails. The close button goes through Services, which calls _stop and then resumes the
 * banners.
 */
#include "services/pages/Appjisha.h"

#include "app/Main.h"
#include "services/Requests.h"
#include "services/Services.h"

namespace services {
namespace {

using app::Main;

// What the page leaves free of the visible area.
constexpr int kSpareWidth = 20;
constexpr int kSpareHeight = 120;

std::string pageUrl(const Main& main) {
    return portalUrl(main, "/prof/index_ver3.php?app_id=" + std::to_string(main.appID) + "&v_no=" + main.vNo +
                               "&width=" + std::to_string(Main::stageWidth - kSpareWidth) +
                               "&height=" + std::to_string(main.displaynHeight - kSpareHeight));
}

} // namespace

// layOut runs while the page member is being built. It uses nothing but the clip, which as the
// base is ready by then.
Appjisha::Appjisha(Main& main, Services& services)
    : Clip(main.stage(), "services/Appjisha"),
      adZengamen(
          main, pageUrl(main), layOut(main), [this] { child("loading").hide(); }, [this] { showLoading(); }) {
    child("close_btn").on(platform::Pointer::Press, [&services](const auto&) {
        services.call_appJisha_stop();
    });
}

// Moves the corner pieces out to the corners of the screen, and answers where the page goes.
platform::Rect Appjisha::layOut(const Main& main) {
    // Half of what the screen has beyond the stage. A screen 60 wider gives out = 30, so the close
    // button moves 30 to the right, and "moji" and the page's guide 30 to the left.
    const int out = (main.displayWidth - Main::stageWidth) / 2;
    const int up = (main.displaynHeight - Main::stageHeight) / 2;
    child("close_btn").moveBy(out, -up);
    child("moji").moveBy(-out, -up);
    child("awning").moveBy(0, -up);
    Node& guide = child("_in");
    guide.moveBy(-out, -up);
    // Read after the move, the guide's position is the corner where the page goes.
    return {guide.x(), guide.y(), 1.0 * (main.displayWidth - kSpareWidth),
            1.0 * (main.displaynHeight - kSpareHeight)};
}

void Appjisha::_start() {
    parent()->raise(*this);
    show();
    clip("loading").gotoAndPlay(1);
    // Must come before the page's start: a page that is already loaded calls back at once and
    // hides the sign, which in the other order would stay up over it.
    showLoading();
    adZengamen._start();
}

void Appjisha::_stop() {
    hide();
    adZengamen._stop();
}

void Appjisha::showLoading() {
    child("loading").show();
}

} // namespace services
