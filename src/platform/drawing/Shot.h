#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/drawing/DrawingLibrary.h"

namespace platform {

enum class Framing { Wide, Medium, Close, Face };

struct Camera {
    std::optional<Framing> framing;
    int tilt = 0; // -1 left, 1 right
    Point pan;    // -1, 0 or 1 on each axis
};

// One drawing of a picture, and where it stands.
struct Layer {
    enum class Role { Backdrop, Figure, Furniture, Prop, Filter };
    enum class Depth { Front, Back, Distant };

    std::shared_ptr<const Drawing> drawing;
    Role role = Role::Backdrop;
    std::vector<std::string> tags;
    double side = 0; // -1 is `left`, 1 is `right`
    Depth depth = Depth::Front;
    bool flipped = false;
    bool silhouette = false;
    Point nudge;
    double scale = 1;
};

// A picture line (docs/drawing.md), taken apart.
struct Shot {
    static Shot parse(const DrawingLibrary& library, const std::string& line);

    std::vector<Layer> layers; // back to front
    Camera camera;
};

} // namespace platform
