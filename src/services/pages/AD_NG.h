#pragma once

#include <vector>

#include "services/RetriedRequest.h"

namespace app {
class MyFileObject;
}

namespace services {

// The portal's list of address fragments whose links an ad slot follows itself, in place of opening the
// browser. The list that arrives is never flushed, so it lasts for the run.
class AD_NG {
public:
    explicit AD_NG(app::Main& main);

    std::vector<std::string> get_ng_list() const;
    // True of every address while the list is empty.
    bool covers(const std::string& url) const;

private:
    bool read(const std::string& body);

    app::MyFileObject& store_;
    RetriedRequest request_;
};

} // namespace services
