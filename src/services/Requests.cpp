/*
 * Builds portal addresses, adds random variables to them and bounds the size of the answers that
 * callers accept.
 */
#include "services/Requests.h"

#include "app/Main.h"
#include "app/common/MyUtil.h"

namespace services {
namespace {

// 64 * 1024 = 65536 bytes; a body of exactly that size still passes.
constexpr std::size_t kMaxAnswerSize = 64 << 10;

} // namespace

using app::MyUtil;

std::string portalUrl(const app::Main& main, const std::string& path) {
    return "http://" + main.domain + path;
}

std::string withCacheBuster(const std::string& url) {
    // A query has one leading question mark, so an address that already has one gets its variable
    // after an ampersand.
    const char* key = url.find('?') == std::string::npos ? "?xram=" : "&xram=";
    return url + key + std::to_string(MyUtil::xGetRandom(1, 1000));
}

std::string ramVariable() {
    return "ram=" + std::to_string(MyUtil::xGetRandom(1, 99999));
}

bool isShortAnswer(const platform::HttpResponse& response) {
    return response.ok() && response.body.size() <= kMaxAnswerSize;
}

} // namespace services
