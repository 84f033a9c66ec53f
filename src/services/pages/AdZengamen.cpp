/*
 * Ties the loading of a full-screen page to its start and stop. _start shows an accepted page at
 * once and loads it otherwise; each showing ends in _complete and each failure in _error.
 */
#include "services/pages/AdZengamen.h"

#include "app/Main.h"

namespace services {

AdZengamen::AdZengamen(app::Main& main, const std::string& url, const platform::Rect& area,
                       std::function<void()> complete, std::function<void()> error)
    : PortalPage(main, url, area), _complete(std::move(complete)), _error(std::move(error)) {}

void AdZengamen::_start() {
    StartFlg = true;
    // After _deleteWebView both the view and the accepted state are gone, so the line below loads
    // the page again.
    if (!webView) createView();
    is_conmplete() ? present() : load();
}

void AdZengamen::_stop() {
    StartFlg = false;
    hide();
}

void AdZengamen::onConmplete() {
    if (!hasAcceptableTitle()) return onWebViewError();
    state_ = State::Accepted;
    // A page that finishes after _stop stays hidden, but counts as accepted for the next start.
    if (StartFlg) present();
}

void AdZengamen::onWebViewError() {
    state_ = State::Failed;
    hide();
    _error();
}

bool AdZengamen::staysInside(const std::string& target) const {
    // The search begins at the second character, so a fragment at the very start of the address
    // does not count.
    return target.find(main.passThroughFragment, 1) != std::string::npos;
}

void AdZengamen::present() {
    show();
    _complete();
}

} // namespace services
