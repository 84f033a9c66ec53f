#pragma once

#include "platform/net/Browser.h"

namespace platform {

// Hands the address to the desktop's opener as one argument, with no shell between, and does not wait for it.
class SystemBrowser final : public Browser {
private:
    bool launch(const std::string& url) override;
};

} // namespace platform
