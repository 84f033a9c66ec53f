#pragma once

#include "platform/display/Clip.h"

namespace app {

// The curtain of a scene change. It covers the screen, reports that, and holds until `_end` lets it uncover.
class LoadingMC : public platform::Clip {
public:
    LoadingMC(platform::Stage& stage, std::function<void()> onCovered, std::function<void()> onUncovered);

    // The start-up variant covers at once, so that what was on the screen is not seen again.
    void _start(bool kidouFlg) { gotoAndPlay(kidouFlg ? "FRAME_KIDOU" : "FRAME_OUT"); }
    void _end() { gotoAndPlay("FRAME_IN"); }
};

} // namespace app
