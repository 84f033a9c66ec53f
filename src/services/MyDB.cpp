/*
 * Reports the installation to the portal and marks it in the kept store only after an ok answer,
 * so a report that failed goes out again at the next call.
 */
#include "services/MyDB.h"

#include "app/Main.h"
#include "platform/Platform.h"
#include "services/Requests.h"

namespace services {

void MyDB::_install(app::Main& main) {
    app::MyFileObject& store = main.so_eizoku;
    if (store.data.get("install").toInt() != 0) return;
    // The portal's code is 1 for iOS and 2 for every other system.
    const char* system = main.platform.device.facts.isIos() ? "1" : "2";
    const std::string path = "/install/" + main.appPrefix + "_install.php?" + ramVariable() + "&os=" + system;
    request_ = main.platform.http.get(portalUrl(main, path), [&store](const platform::HttpResponse& response) {
        if (!response.ok()) return;
        store.data.set("install", 1);
        store.flush();
    });
}

} // namespace services
