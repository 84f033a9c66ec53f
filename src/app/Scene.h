#pragma once

#include "platform/display/Clip.h"

namespace app {

// A whole screen of the game, of which Main shows one at a time. It is built, prepared and started while the
// loading clip covers it, and these are called in the order in which they stand here.
class Scene : public platform::Clip {
public:
    using Clip::Clip;

    // Does one frame's share of the preparation; called each frame until it answers true.
    virtual bool _init() { return true; }
    virtual void _start() = 0;
    // The loading clip has uncovered the scene.
    virtual void startAd() {}
    // The change to the next scene has begun.
    virtual void stopAd() {}
    // The scene is off the display list and will be destroyed at the end of the tick.
    virtual void _remove() = 0;
};

} // namespace app
