/*
 * Joins the ads, the sharing and the server reports, and keeps banners and overlays out of each
 * other's way. Opening the app wall suspends the banners, and closing an overlay through its own
 * call resumes them unless the other is still up. Until a kept flag is set, onLaunch takes the
 * path of push registration; after that it starts the launch ad.
 */
#include "services/Services.h"

#include <utility>

#include "app/Main.h"
#include "app/common/MyUtil.h"
#include "dialogs/PopUp.h"
#include "engine/GameScene.h"
#include "platform/Platform.h"
#include "platform/net/Url.h"
#include "services/LinePop.h"
#include "services/Requests.h"
#include "services/pages/Appjisha.h"
#include "services/pages/Zengamen.h"

namespace services {
namespace {

using app::MyUtil;
using sound::SeRegister;

// The dialogs' frames round each rectangle are named "waku" and this number.
constexpr int kFrameOf450x375 = 3;
constexpr int kFrameOf300x250 = 4;
constexpr const char* kLinePopName = "linePop";

// With the prefix "abc" and the page "fotter" the path is /ad/abc/abc_fotter.php. The extra
// variables must bring their own leading ampersand, since they follow app_id directly.
std::string adPageUrl(const app::Main& main, const std::string& page, const std::string& variables = {}) {
    return portalUrl(main, "/ad/" + main.appPrefix + "/" + main.appPrefix + "_" + page +
                               ".php?app_id=" + std::to_string(main.appID) + variables + "&v_no=" + main.vNo);
}

} // namespace

Services::Services(app::Main& main)
    : videoRewards(main),
      adNG(main),
      ad_fotter(main, *this, adPageUrl(main, "fotter")),
      ad_450_375(main, *this, adPageUrl(main, "600_500", "&width=450")),
      ad_300_250(main, *this, adPageUrl(main, "600_500", "&width=300")),
      main_(main),
      interstitial_(main, videoRewards),
      myTW(main) {
    ad_fotter._setDisplayFotter();
    showFramesWith(ad_450_375, kFrameOf450x375);
    showFramesWith(ad_300_250, kFrameOf300x250);
}

void Services::showFramesWith(Ad& slot, int frameNumber) {
    // Dialogs get true on DISPLAY_OK and false on every other event. The scene and its dialogs are
    // looked up at each event, because the slot can report while there is no scene.
    const auto toggle = [this, frameNumber](Ad::Event event) {
        if (!main_.gameScene) return;
        for (dialogs::PopUp* dialog : main_.gameScene->popUpList) {
            dialog->showAdFrame(frameNumber, event == Ad::Event::DISPLAY_OK);
        }
    };
    // The toggle can hold this without a kept connection, since the slots passed in are members of
    // the same object.
    slot.events.connect(toggle).detach();
}

void Services::onLaunch() {
    app::MyFileObject& kept = main_.so_eizoku;
    // The run that finds the flag unset starts no launch ad on any system: iOS registers for push,
    // the others just set the flag.
    if (kept.data.get("pushFlg").toInt() == 0) {
        if (main_.platform.device.facts.isIos()) push_.emplace(main_)._regist();
        kept.data.set("pushFlg", 1);
        kept.flush();
    } else if (!ad_zengamen) {
        ad_zengamen = &main_.add<Zengamen>(main_, *this);
        ad_zengamen->_start();
    }
    installReport_._install(main_);
}

void Services::ad_chudan_all() {
    for (Ad* slot : {&ad_300_250, &ad_450_375, &ad_fotter}) slot->_chudan();
}

void Services::ad_active_all() {
    // Closing one overlay must not wake the banners while the other is still up.
    if (isOverlayUp()) return;
    for (Ad* slot : {&ad_450_375, &ad_300_250, &ad_fotter}) slot->_onActive();
}

bool Services::sinsaCheck() {
    checkOKFlg = checkOKFlg || ad_fotter.is_conmplete();
    return checkOKFlg;
}

bool Services::isOverlayUp() const {
    // The launch ad's pointer is set only while it is up, but the wall is kept after closing, so
    // its page is asked whether it is started.
    return isLaunchAdUp() || (ad_appJisha && ad_appJisha->adZengamen.started());
}

void Services::openAppWall() {
    ad_chudan_all();
    if (!ad_appJisha) ad_appJisha = &main_.add<Appjisha>(main_, *this);
    ad_appJisha->_start();
}

void Services::call_zengamen_stop() {
    // The order matters: ad_active_all does nothing as long as the launch ad counts as up.
    stopLaunchAd();
    ad_active_all();
}

void Services::call_appJisha_stop() {
    // Needs an earlier openAppWall, since the pointer is used untested. The wall's close button,
    // which calls this, exists only after that.
    ad_appJisha->_stop();
    ad_active_all();
}

void Services::stopLaunchAd() {
    // The pointer is cleared before _stop removes the clip, so isLaunchAdUp is already false by
    // then and a second call does nothing.
    if (ad_zengamen) std::exchange(ad_zengamen, nullptr)->_stop();
}

void Services::closeOverlays() {
    stopLaunchAd();
    if (ad_appJisha) ad_appJisha->_stop();
}

void Services::makeWayForVideo() {
    closeOverlays();
    // Stopping the wall only hides its page, so the view is deleted here to free its memory. The
    // next _start creates it anew and loads the page again.
    if (ad_appJisha) ad_appJisha->adZengamen._deleteWebView();
}

void Services::requestMovieUrl() {
    if (myMovie.movie_url.empty()) myMovie._get_movie_url(main_);
}

platform::Clip& Services::openLinePop(platform::Clip& owner) {
    // The name is what finds the dialog again: each owner gets one of its own, and later calls for
    // that owner reopen it.
    if (!owner.find(kLinePopName)) {
        owner.add<LinePop>(main_, SeRegister::SE_CLICK, SeRegister::SE_CLICK).setName(kLinePopName);
    }
    auto& dialog = owner.child<LinePop>(kLinePopName);
    owner.raise(dialog);
    dialog.popOpen();
    return dialog;
}

void Services::openReviewPage() {
    main_.seMaster.playSound(SeRegister::SE_CLICK);
    MyUtil::webOpen(portalUrl(main_, "/api_v1/review.php?app_id=" + std::to_string(main_.appID)));
    main_.upReviewFlg();
}

void Services::openLinePage(const std::string& message) {
    MyUtil::webOpen(portalUrl(main_, "/api_v1/line.php?app_id=" + std::to_string(main_.appID) +
                                         "&line_ins=" + std::to_string(main_.line_ins) +
                                         "&in_msg=" + platform::percentEncode(message)));
}

void Services::share(const std::string& text, bool withStill) {
    // The movie link is added only without a still. If the portal has not answered by then, the
    // message simply ends in the two line breaks.
    myTW._tw(std::string(app::Main::GAME_TITLE) + "\n" + text + "\nアプリ：" +
             portalUrl(main_, "/" + main_.push_app_id) + (withStill ? "\n" : "\n\n" + myMovie.movie_url));
}

} // namespace services
