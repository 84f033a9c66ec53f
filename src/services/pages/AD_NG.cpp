/*
 * Keeps a list of address fragments in a local store and matches addresses against it. The request
 * starts with the object and hands its answer to read, which replaces the stored entries; until
 * then covers works with what the store already holds.
 */
#include "services/pages/AD_NG.h"

#include "app/Main.h"
#include "app/common/MyUtil.h"
#include "services/Requests.h"

namespace services {
namespace {

constexpr const char* kListKey = "ngArray";
constexpr std::string_view kLineEnd = "\r\n";

} // namespace

// store_ has to be declared before request_, whose constructor sends the request and whose reader
// writes to the store.
AD_NG::AD_NG(app::Main& main)
    : store_(main.stores.getLocal("ng_ad_string")),
      request_(main, portalUrl(main, "/api_v1/ad_ng_list.php"), RetriedRequest::WhilePaused::Retry,
               [this](const std::string& body) { return read(body); }) {}

bool AD_NG::read(const std::string& body) {
    std::vector<std::string> entries;
    // For "a", a line end and "b", 4 characters in all, start goes 0, 3, 6 and the entries are "a"
    // and "b". A blank line becomes an empty entry.
    for (std::size_t start = 0; start <= body.size();) {
        const std::size_t end = std::min(body.find(kLineEnd, start), body.size());
        entries.push_back(body.substr(start, end - start));
        start = end + kLineEnd.size();
    }
    store_.data.set(kListKey, entries);
    // Any body can be split into lines, so none is refused and the first one read ends the
    // retries.
    return true;
}

std::vector<std::string> AD_NG::get_ng_list() const {
    return store_.data.get(kListKey).toStrings();
}

bool AD_NG::covers(const std::string& url) const {
    const std::vector<std::string> entries = get_ng_list();
    return entries.empty() || std::ranges::any_of(entries, [&](const std::string& entry) {
               const std::string fragment = app::MyUtil::trim(entry);
               // Without the first test a blank line would cover every address, since an empty
               // fragment is found in any string.
               return !fragment.empty() && url.find(fragment) != std::string::npos;
           });
}

} // namespace services
