#pragma once

#include <vector>

#include "platform/net/Browser.h"

namespace platform {

// Notes the pages that would have been shown.
class RecordingBrowser final : public Browser {
public:
    const std::vector<std::string>& opened() const { return opened_; }

private:
    bool launch(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }

    std::vector<std::string> opened_;
};

} // namespace platform
