/*
 * Adds to a picture line the tag that a story flag selects for a prop.
 */
#include "engine/Mono.h"

#include <algorithm>

#include "engine/FlagManager.h"
#include "platform/Strings.h"

namespace engine {
namespace {

constexpr std::string_view kKanoPhoneFrames[] = {"plain", "smashed"};

} // namespace

const Mono MONO_KanoPhone{"KANO_PHONE", "second_phone", kKanoPhoneFrames};

void Mono::reload(std::string& picture, const FlagManager& flags) const {
    // A value beyond the last frame shows the last one: 5 with two frames gives 1.
    const int frame = std::clamp(flags.getObjStat(flagKey), 0, static_cast<int>(frames.size()) - 1);
    if (frame == 0) return; // A drawing shows its first tag unasked.

    std::string tagged;
    for (const std::string& segment : platform::split(picture, "|")) {
        const std::vector<std::string> words = platform::split(segment);
        tagged += (tagged.empty() ? "" : " | ") + segment;
        // The prop has to be the first word of its segment. With the flag at 1, "second_phone"
        // becomes "second_phone smashed", while "second_phone plain" stays as it is.
        if (words.front() == prop && std::ranges::find_first_of(words, frames) == words.end()) {
            tagged += " " + std::string(frames[frame]);
        }
    }
    picture = tagged;
}

} // namespace engine
