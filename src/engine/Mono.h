#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

class FlagManager;

// A prop of the story's pictures whose look follows a flag: the value 0 shows its first frame, 1 its second,
// and so on. Each frame is a tag of the prop's drawing.
struct Mono {
    std::string_view flagKey;
    std::string_view prop;
    std::span<const std::string_view> frames;

    // Gives the prop its frame in a picture line, unless the line has chosen one.
    void reload(std::string& picture, const FlagManager& flags) const;
};

extern const Mono MONO_KanoPhone;

} // namespace engine
