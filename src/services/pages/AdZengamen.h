#pragma once

#include <functional>

#include "services/pages/PortalPage.h"

namespace services {

// The page inside a full-screen overlay. It tells the overlay when it has come on the screen and when it has
// failed. A page that was accepted stays loaded from one start to the next.
class AdZengamen final : public PortalPage {
public:
    AdZengamen(app::Main& main, const std::string& url, const platform::Rect& area,
               std::function<void()> complete, std::function<void()> error);

    void _start();
    void _stop();
    void _deleteWebView() { deleteView(); }

private:
    void onConmplete() override;
    void onWebViewError() override;
    bool staysInside(const std::string& target) const override;
    void present();

    std::function<void()> _complete;
    std::function<void()> _error;
};

} // namespace services
