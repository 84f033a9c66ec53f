#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace platform {

enum class Ease { Linear, In, Out, InOut, Back, Elastic, Bounce, Step };

std::optional<Ease> easeNamed(std::string_view name);

// One value over the frames of a timeline.
struct Track {
    struct Key {
        int frame;
        double value;
        Ease ease; // of the way to this key
    };

    // Holds the first key's value before it and the last one's after it.
    double at(int frame) const;

    std::vector<Key> keys; // by frame
};

} // namespace platform
