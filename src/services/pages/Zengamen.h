#pragma once

#include "platform/display/Clip.h"
#include "services/pages/AdZengamen.h"

namespace services {

class Services;

// The full-screen ad at launch. It stays until its close button is pressed, but only if its page arrives
// within three seconds. It is used once: stopping it removes it.
class Zengamen : public platform::Clip {
public:
    Zengamen(app::Main& main, Services& services);

    void _start();
    // Tells nobody.
    void _stop();

private:
    void _complete();

    app::Main& main_;
    Services& services_;
    AdZengamen adZengamen;
    platform::Connection timer;
};

} // namespace services
