#pragma once

#include "platform/display/Clip.h"

namespace screen {

// The reminder on a page without words that the story waits for a tap. It fades in only after a pause, and
// while the phone is up it takes a smaller look beside it, where it covers nothing of the phone.
class TapHint {
public:
    explicit TapHint(platform::Clip& clip);
    TapHint(const TapHint&) = delete;
    TapHint& operator=(const TapHint&) = delete;

    // Called every frame. A change of look starts its fade again.
    void show(bool shown, bool besidePhone);

    platform::Clip& clip;

private:
    enum class Look { None, Wide, Round };
    Look look_ = Look::None;
};

} // namespace screen
