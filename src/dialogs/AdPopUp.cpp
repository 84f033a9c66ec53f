/*
 * Ties an ad slot to the life of a dialog: the subclass places it with setAd, the clip's cue
 * starts it, and both _close and _remove stop it.
 */
#include "dialogs/AdPopUp.h"

#include "services/Ad.h"

namespace dialogs {

AdPopUp::AdPopUp(app::Main& main, services::Ad& slot, const std::string& symbol, double openSec,
                 double closeSec, FadeType fadeType)
    : PopUp(main, symbol, openSec, closeSec, fadeType), slot_(slot) {
    onCue("startAd", [this] { startAd(); });
}

void AdPopUp::_remove() {
    PopUp::_remove();
    stopAd();
}

void AdPopUp::_close() {
    PopUp::_close();
    stopAd();
}

void AdPopUp::setAd(std::string_view placeholder) {
    // Measured within the dialog, which may be parked or shaken just now.
    const Node& guide = child(placeholder);
    platform::Rect area = guide.bounds();
    // Each step converts the area to the next parent's coordinates. The placeholder must lie
    // within this dialog, as the walk ends only on reaching it.
    for (const Clip* holder = guide.parent(); holder != this; holder = holder->parent())
        area = holder->matrix().apply(area);
    slot_._set(area);
}

void AdPopUp::startAd() {
    slot_._start();
}

void AdPopUp::stopAd() {
    slot_._stop();
}

} // namespace dialogs
