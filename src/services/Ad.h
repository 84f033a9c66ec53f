#pragma once

#include "platform/Geometry.h"

namespace services {

// A slot that shows one of the portal's ad pages over the game.
class Ad {
public:
    // Where the page goes, in stage coordinates.
    void _set(const platform::Rect& area) { area_ = area; }
    void _start() { StartFlg = true; }
    void _stop() { StartFlg = false; }

    const platform::Rect& area() const { return area_; }
    bool started() const { return StartFlg; }

private:
    platform::Rect area_;
    bool StartFlg = false;
};

} // namespace services
