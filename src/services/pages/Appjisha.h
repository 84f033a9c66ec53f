#pragma once

#include "platform/display/Clip.h"
#include "services/pages/AdZengamen.h"

namespace services {

class Services;

using AdAppJisha = AdZengamen;

// The wall of the maker's other apps. It stays open until its close button is pressed, whatever becomes of
// its page, and keeps a page that has loaded for the next opening.
class Appjisha : public platform::Clip {
public:
    Appjisha(app::Main& main, Services& services);

    void _start();
    // Tells nobody.
    void _stop();

    AdAppJisha adZengamen;

private:
    platform::Rect layOut(const app::Main& main);
    void showLoading();
};

} // namespace services
