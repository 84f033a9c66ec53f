#pragma once

#include "platform/display/Clip.h"

namespace screen {

// The badge that tells the player that the game was saved. Its middle part plays three times over.
class SaveBadge {
public:
    explicit SaveBadge(platform::Clip& clip);
    SaveBadge(const SaveBadge&) = delete;
    SaveBadge& operator=(const SaveBadge&) = delete;

    // Starts over if it is showing already.
    void play();

    platform::Clip& clip;

private:
    const int FRAME_START;
    const int FRAME_REPEAT;
    int cnt = 0;
};

} // namespace screen
