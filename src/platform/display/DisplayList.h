#pragma once

#include <optional>
#include <variant>

#include "platform/Geometry.h"
#include "platform/display/Shared.h"
#include "platform/display/TextStyle.h"
#include "platform/render/Image.h"

namespace platform {

class Node;

// What a node inherits from the clips around it.
struct DrawState {
    Matrix toPixels;
    double restScale = 1;      // pixels to the unit when nothing is being tweened
    double restTurn = 0;       // degrees clockwise when nothing is being tweened,
    bool restMirrored = false; // after turning it over from left to right
    double alpha = 1;          // 0 for what is only to be made ready
    std::optional<Rect> mask;  // in pixels
    double maskRadius = 0;
};

struct Fill {
    std::uint32_t color;
    double radius;
    bool operator==(const Fill&) const = default;
};

// The part of a drawing or a picture that lies inside `source`.
struct Art {
    Shared<std::string> request;
    bool isPicture;
    Rect source;
};

// A piece of some art, for one of the nine slices.
struct Slice {
    Art art;
    Rect piece;
};

struct Words {
    Shared<TextLine> line;
    TextStyle style;
};

struct Pixels {
    Image image;
};

// One thing to paint, into `box` in its node's coordinates.
struct DisplayItem {
    using Content = std::variant<Fill, Art, Slice, Words, Pixels>;

    const Node* owner;
    int part; // tells apart the items of one node
    Content content;
    Rect box;
    DrawState state;
};

// The display tree, flattened back to front.
struct DisplayList {
    void add(const Node* owner, int part, DisplayItem::Content content, const Rect& box,
             const DrawState& state);

    std::vector<DisplayItem> items;
    bool hiddenToo = false;
    bool hiddenText = false; // the lines of text that are not on show too, which lays them out
};

} // namespace platform
