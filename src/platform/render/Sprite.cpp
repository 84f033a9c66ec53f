/*
 * Works out once, when a sprite is made, which part of which image goes where on the screen, and
 * then paints it as often as asked. The constructor chooses by the kind of content and leaves
 * source_, toPixels_ and bounds_ for paint and paintsAs, which do not change them. veils answers
 * from a display item alone, before there is a sprite.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/drawing/Color.h"
#include "platform/render/Canvas.h"
#include "platform/render/Turned.h"

namespace platform {
namespace {

bool upright(const Matrix& m) {
    return m.b == 0 && m.c == 0;
}

Matrix mapping(const Rect& from, const Rect& to) {
    const double scaleX = to.width / from.width;
    const double scaleY = to.height / from.height;
    return Matrix::of({to.x - from.x * scaleX, to.y - from.y * scaleY}, scaleX, scaleY);
}

Rect nearestPixels(const Rect& r) {
    const Point corner{std::round(r.x), std::round(r.y)};
    return {corner.x, corner.y, std::round(r.right()) - corner.x, std::round(r.bottom()) - corner.y};
}

Rect whole(const Image& image) {
    return {0, 0, 1.0 * image.width(), 1.0 * image.height()};
}

void roundedRectangle(const Canvas& canvas, const Rect& r, double radius) {
    if (radius <= 0) return canvas.rectangle(r);
    // A radius of 30 on a box of 100 by 20 is cut to 10.
    radius = std::min({radius, r.width / 2, r.height / 2});
    const Rect inner = r.grown(-radius);
    // Cairo's angles grow from right towards down, so the corners go clockwise from the bottom
    // right, and cairo_arc joins each arc to the last with a straight side.
    const Point corners[] = {{inner.right(), inner.bottom()},
                             {inner.x, inner.bottom()},
                             {inner.x, inner.y},
                             {inner.right(), inner.y}};
    constexpr double kQuarter = std::numbers::pi / 2;
    for (int i = 0; i < 4; ++i)
        cairo_arc(canvas, corners[i].x, corners[i].y, radius, i * kQuarter, (i + 1) * kQuarter);
    cairo_close_path(canvas);
}

} // namespace

Sprite::Sprite(const DisplayItem& item, const Raster* raster) : item_(item) {
    const Rect& box = item.box;
    if (raster) image_ = raster->image;
    if (const auto* pixels = std::get_if<Pixels>(&item.content)) {
        image_ = pixels->image;
        placeImage(whole(image_), box);
    } else if (const auto* slice = std::get_if<Slice>(&item.content)) {
        placeSlice(nearestPixels(mapping(raster->box, whole(image_)).apply(slice->piece)));
    } else if (const auto* words = std::get_if<Words>(&item.content)) {
        const Point anchor{box.x + alignedOffset(words->style.align, box.width), box.centre().y};
        placeImage(whole(image_), Matrix::of(anchor, 1, 1).apply(raster->box));
    } else if (raster) {
        placeImage(whole(image_), raster->box, Matrix::of({}, raster->mirrored ? -1 : 1, 1, raster->turn));
    } else {
        toPixels_ = item.state.toPixels;
        source_ = box;
    }
    if (toPixels_.invertible() && !source_.empty()) bounds_ = toPixels_.apply(source_).rounded();
    if (item.state.mask) bounds_ = bounds_.intersected(item.state.mask->rounded());
}

void Sprite::placeImage(const Rect& from, const Rect& to, const Matrix& turned) {
    source_ = from;
    // Read from right to left: image pixels go to the box, lose the raster's turn or mirror, and
    // then take the item's own place on the screen.
    toPixels_ = item_.state.toPixels * turned.inverse() * mapping(from, to);
    // What was turned back is upright but for rounding.
    constexpr double kStraight = 1e-9;
    // upright tests for exact zeros, so a trace left here would send an upright image to
    // paintTurned.
    if (std::abs(toPixels_.b) < kStraight && std::abs(toPixels_.c) < kStraight) toPixels_.b = toPixels_.c = 0;
    // At its own size an image goes on whole pixels, where it is sharp and a plain copy.
    const bool ownSize =
        std::abs(toPixels_.a - 1) * from.width < 0.5 && std::abs(toPixels_.d - 1) * from.height < 0.5;
    // The scale may be out by less than half a pixel over the whole image: 400 wide at 1.001 is
    // out by 0.4 and is copied, at 1.002 by 0.8 and is scaled. Rounding also gives offsets of 12.3
    // and 12.4 the same matrix, which lets paintsAs spare a repaint.
    if (upright(toPixels_) && ownSize)
        toPixels_ = Matrix::of({std::round(toPixels_.tx), std::round(toPixels_.ty)}, 1, 1);
}

void Sprite::placeSlice(const Rect& from) {
    if (from.empty()) return;
    const Matrix& toScreen = item_.state.toPixels;
    source_ = from;
    // Slices meet on whole pixels, or seams would show between them.
    const bool plain = upright(toScreen) && toScreen.a > 0 && toScreen.d > 0;
    // Mapping one rectangle to another carries no flip, so a mirrored slice needs the full matrix.
    toPixels_ =
        plain ? mapping(from, nearestPixels(toScreen.apply(item_.box))) : toScreen * mapping(from, item_.box);
}

void Sprite::paint(const Canvas& canvas) const {
    const DrawState& state = item_.state;
    cairo_save(canvas);
    // The mask is in screen pixels, so it is clipped before any transform.
    if (state.mask) {
        roundedRectangle(canvas, nearestPixels(*state.mask), state.maskRadius);
        cairo_clip(canvas);
    }
    if (const auto* fill = std::get_if<Fill>(&item_.content)) {
        canvas.transform(toPixels_);
        const Color color = Color::fromRgb(fill->color);
        cairo_set_source_rgba(canvas, color.r, color.g, color.b, state.alpha);
        roundedRectangle(canvas, source_, fill->radius);
        cairo_fill(canvas);
    } else if (!upright(toPixels_) && source_ == whole(image_) && !state.mask) {
        double left, top, right, bottom;
        // paintTurned writes pixels directly, without heeding cairo's clip, so the band's limits
        // are read for it here, while the canvas still measures in screen pixels.
        cairo_clip_extents(canvas, &left, &top, &right, &bottom);
        paintTurned(cairo_get_target(canvas), {left, top, right - left, bottom - top}, image_, toPixels_,
                    state.alpha);
    } else {
        // Padding an upright image keeps its edges from fading and lets the fast scalers run.
        const bool padded = upright(toPixels_);
        // Padding spreads the edge colours over all that the clip lets through, so the clip must
        // be set first.
        if (padded) canvas.clip(nearestPixels(toPixels_.apply(source_)));
        canvas.transform(toPixels_);
        if (!padded && source_ != whole(image_)) canvas.clip(source_);
        cairo_set_source_surface(canvas, image_.borrowed().surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
        if (padded) cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
        cairo_paint_with_alpha(canvas, state.alpha);
    }
    cairo_restore(canvas);
}

// Surfaces are compared by identity, so equal pixels in another surface count as a change, which
// costs just a repaint. Fills have no image to tell them apart and are compared by value.
bool Sprite::paintsAs(const Sprite& other) const {
    const DrawState& state = item_.state;
    const DrawState& otherState = other.item_.state;
    const auto* fill = std::get_if<Fill>(&item_.content);
    const auto* otherFill = std::get_if<Fill>(&other.item_.content);
    return image_.surface() == other.image_.surface() && toPixels_ == other.toPixels_ &&
           source_ == other.source_ && bounds_ == other.bounds_ && state.alpha == otherState.alpha &&
           state.mask == otherState.mask && state.maskRadius == otherState.maskRadius &&
           (fill && otherFill ? *fill == *otherFill : fill == otherFill);
}

bool veils(const DisplayItem& item, const Rect& pixels) {
    const auto* fill = std::get_if<Fill>(&item.content);
    const auto* art = std::get_if<Art>(&item.content);
    const bool solid = (fill && fill->radius == 0) || (art && art->isPicture);
    const DrawState& state = item.state;
    // True when the rounded box contains all of `pixels`. Alpha is left to the callers: covers
    // asks for at least 1, while render works out how much shines through.
    return solid && !state.mask && upright(state.toPixels) &&
           nearestPixels(state.toPixels.apply(item.box)).intersected(pixels) == pixels;
}

} // namespace platform
