#pragma once

#include <string>

#include "platform/display/Artwork.h"
#include "platform/display/Clip.h"

namespace screen {

// The story's picture, with the effects that its drawings name playing over it. An effect plays once when it
// comes, and stays as it is for as long as the following pictures name it too. A one-shot, which rests on its
// first frame, is played again for each new picture.
class StoryPicture {
public:
    explicit StoryPicture(platform::Clip& holder);

    void show(std::string line);

private:
    platform::Picture& picture_;
    platform::Clip& overlay_;
};

} // namespace screen
