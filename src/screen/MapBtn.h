#pragma once

#include "screen/SideButton.h"

namespace screen {

// Opens the chapter map. Its lamp lights when the story nears a branch, and stays as it is while the button
// is away.
class MapBtn : public SideButton {
public:
    using SideButton::SideButton;

    void onBunkiLamp() { clip.clip("_in").gotoAndStop(kLitFrame); }
    void offBunkiLamp() { clip.clip("_in").gotoAndStop(kDarkFrame); }

private:
    static constexpr int kDarkFrame = 1;
    static constexpr int kLitFrame = 2;
};

} // namespace screen
