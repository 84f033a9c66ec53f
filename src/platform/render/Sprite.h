#pragma once

#include "platform/display/DisplayList.h"
#include "platform/render/Typesetter.h"

namespace platform {

class Canvas;

// A display item with its pixels found and its place on the screen worked out.
class Sprite {
public:
    // `raster` is null for a fill and for a bitmap.
    Sprite(const DisplayItem& item, const Raster* raster);

    const DisplayItem& item() const { return item_; }
    // The pixels that it may touch.
    const Rect& bounds() const { return bounds_; }
    void paint(const Canvas& canvas) const;
    // Whether the two leave the same pixels, as a tween that moves art by less than a pixel may.
    bool paintsAs(const Sprite& other) const;

private:
    // `turned` is how the image shows the art: a turn or a mirror that is undone as it is painted.
    void placeImage(const Rect& from, const Rect& to, const Matrix& turned = {});
    void placeSlice(const Rect& from);

    DisplayItem item_;
    Image image_;
    Matrix toPixels_; // from the image's pixels, or from a fill's box
    Rect source_;     // what of the image is painted
    Rect bounds_;
};

// Whether an item lies solid over an area of the screen, at its own alpha.
bool veils(const DisplayItem& item, const Rect& pixels);
// Whether an item hides all that lies beneath an area of the screen.
inline bool covers(const DisplayItem& item, const Rect& pixels) {
    return item.state.alpha >= 1 && veils(item, pixels);
}

} // namespace platform
