#pragma once

#include "platform/display/Clip.h"

namespace app {

class StoreTable;

// Tells the player that a store could not be opened and that nothing is being saved, and offers, after a
// confirmation, to erase all the stores. It keeps itself above everything in its parent but the launch ad.
class SaveAlert : public platform::Clip {
public:
    // The name by which the launch ad is known among the parent's children.
    static constexpr const char* kLaunchAdName = "Zengamen";

    SaveAlert(platform::Stage& stage, StoreTable& stores);

private:
    void onClick();
    void stayOnTop();

    StoreTable& stores_;
    platform::Clip& dialog = clip("dialog");
    platform::Node& init_btn = child("dialog.init_btn");
    bool pressed_ = false;
    platform::Connection press_;
    platform::Connection frame_;
};

} // namespace app
