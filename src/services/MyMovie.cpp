/*
 * Fetches the movie link and keeps the body as it came, untrimmed; a failed or oversized answer
 * leaves movie_url as it was.
 */
#include "services/MyMovie.h"

#include "app/Main.h"
#include "platform/Platform.h"
#include "services/Requests.h"

namespace services {

void MyMovie::_get_movie_url(app::Main& main) {
    const std::string path =
        "/api_v1/get_movie_urlstall.php?" + ramVariable() + "&app_id=" + std::to_string(main.appID);
    request_ = main.platform.http.get(portalUrl(main, path), [this](const platform::HttpResponse& response) {
        if (isShortAnswer(response)) movie_url = response.body;
    });
}

} // namespace services
