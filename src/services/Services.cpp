#include "services/Services.h"

#include "app/Main.h"
#include "app/common/MyUtil.h"
#include "platform/net/Url.h"

namespace services {

using app::MyUtil;
using platform::percentEncode;

void Services::openReviewPage() {
    main_.seMaster.playSound(sound::SeRegister::SE_CLICK);
    MyUtil::webOpen(portalUrl("/api_v1/review.php?app_id=" + std::to_string(main_.appID)));
    main_.upReviewFlg();
}

void Services::openLinePage(const std::string& message) {
    MyUtil::webOpen(portalUrl("/api_v1/line.php?app_id=" + std::to_string(main_.appID) + "&line_ins=" +
                              std::to_string(main_.line_ins) + "&in_msg=" + percentEncode(message)));
}

void Services::share(const std::string& text, bool withStill) {
    const std::string message = std::string(app::Main::GAME_TITLE) + "\n" + text + "\nアプリ：" +
                                portalUrl("/" + main_.push_app_id) + (withStill ? "\n" : "\n\n" + movie_url);
    MyUtil::webOpen(portalUrl("/api_v1/tw_common.php?in_msg=" + percentEncode(message)));
}

std::string Services::portalUrl(const std::string& path) const {
    return "http://" + main_.domain + path;
}

} // namespace services
