/*
 * Paints the backgrounds, images and borders of CSS boxes with cairo, mostly by narrowing the clip
 * to a shape and then filling. The two paint functions leave the clip, and at times the
 * transformation and fill rule, changed. Their caller must therefore save the canvas before and
 * restore it after, as Container::drawClipped does.
 */
#include "platform/web/painter/Boxes.h"

#include <numbers>

namespace platform::painter {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

void paintImage(cairo_t* canvas, const litehtml::background_paint& background, const Image& image) {
    const Rect tile = toRect({background.position_x, background.position_y, background.image_size.width,
                              background.image_size.height});
    if (tile.empty()) return;
    const auto repeat = background.repeat;
    const bool across =
        repeat == litehtml::background_repeat_repeat || repeat == litehtml::background_repeat_repeat_x;
    const bool down =
        repeat == litehtml::background_repeat_repeat || repeat == litehtml::background_repeat_repeat_y;
    double left = 0, top = 0, right = 0, bottom = 0;
    // Read before the canvas is moved and scaled, while its units are still those of the tile. A
    // repeating direction is filled across the whole clip, the other for one tile only: a tile at
    // x 10, 20 wide, repeated across a clip from 0 to 100, gives a rectangle from 0 to 100 that is
    // one tile high.
    cairo_clip_extents(canvas, &left, &top, &right, &bottom);
    cairo_rectangle(canvas, across ? left : tile.x, down ? top : tile.y, across ? right - left : tile.width,
                    down ? bottom - top : tile.height);
    // The rectangle already in the path is not affected by this; only the image is. An image 200
    // pixels wide in a tile of 100 is scaled by 0.5. The image must not be empty, as its size is
    // divided by.
    cairo_translate(canvas, tile.x, tile.y);
    cairo_scale(canvas, tile.width / image.width(), tile.height / image.height());
    cairo_set_source_surface(canvas, image.surface(), 0, 0);
    // Repeating in both directions does no harm when only one is wanted, since the rectangle is
    // one tile deep in the other. Padding keeps the edges of a scaled single image from blending
    // into transparency.
    cairo_pattern_set_extend(cairo_get_source(canvas), across || down ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_fill(canvas);
}

int widthOf(const litehtml::border& border) {
    // Relies on litehtml listing the styles none and hidden before the visible ones. Such a side
    // counts as 0 wide whatever width it carries.
    return border.style > litehtml::border_style_hidden ? border.width : 0;
}

// The point at which a line from `from` through `through` has gone `times` as far.
Point beyond(Point from, Point through, double times) {
    return {from.x + (through.x - from.x) * times, from.y + (through.y - from.y) * times};
}

} // namespace

Rect toRect(const litehtml::position& box) {
    return {1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height};
}

void setColor(cairo_t* canvas, litehtml::web_color color) {
    cairo_set_source_rgba(canvas, color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                          color.alpha / 255.0);
}

// Draws four quarter circles, which cairo joins by straight lines. Angles grow clockwise because y
// points down, so quarter 0 is the bottom right corner. Only the horizontal radii are used, held
// to half the shorter side: a radius of 50 on a box of 100 by 40 becomes 20. An empty box adds
// nothing, and clipping to an empty path hides everything.
void addBox(cairo_t* canvas, const Rect& box, const litehtml::border_radiuses& radii) {
    if (box.empty()) return;
    const auto corner = [&](int radius, bool right, bool bottom, int quarter) {
        const double r = std::clamp<double>(radius, 0, std::min(box.width, box.height) / 2);
        cairo_arc(canvas, right ? box.right() - r : box.x + r, bottom ? box.bottom() - r : box.y + r, r,
                  quarter * kQuarterTurn, (quarter + 1) * kQuarterTurn);
    };
    // Without this, a line would join the first arc to an outline already in the path, as when
    // paintBorders adds two.
    cairo_new_sub_path(canvas);
    corner(radii.bottom_right_x, true, true, 0);
    corner(radii.bottom_left_x, false, true, 1);
    corner(radii.top_left_x, false, false, 2);
    corner(radii.top_right_x, true, false, 3);
    cairo_close_path(canvas);
}

void paintBackground(cairo_t* canvas, const litehtml::background_paint& background, const Image& image) {
    // The two clips intersect, leaving what lies in both the rounded border box and the square
    // clip box. A root background skips them and fills all that the canvas's present clip allows.
    if (!background.is_root) {
        addBox(canvas, toRect(background.border_box), background.border_radius);
        cairo_clip(canvas);
        addBox(canvas, toRect(background.clip_box), {});
        cairo_clip(canvas);
    }
    setColor(canvas, background.color);
    cairo_paint(canvas);
    if (image) paintImage(canvas, background, image);
}

void paintBorders(cairo_t* canvas, const litehtml::borders& borders, const Rect& outer) {
    const litehtml::border* const sides[] = {&borders.top, &borders.right, &borders.bottom, &borders.left};
    litehtml::margins widths;
    widths.top = widthOf(borders.top);
    widths.right = widthOf(borders.right);
    widths.bottom = widthOf(borders.bottom);
    widths.left = widthOf(borders.left);
    if (widths.width() + widths.height() == 0) return;
    const Rect inner{outer.x + widths.left, outer.y + widths.top, outer.width - widths.width(),
                     outer.height - widths.height()};
    // Taking off the border widths keeps the curves parallel: a radius of 12 with borders of 5
    // leaves 7 inside.
    litehtml::border_radiuses innerRadii = borders.radius;
    innerRadii -= widths;
    addBox(canvas, outer, borders.radius);
    addBox(canvas, inner, innerRadii);
    // Both outlines run the same way round, so the default rule would fill the middle as well.
    // Under this one, the area inside both is left out and the ring remains.
    cairo_set_fill_rule(canvas, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(canvas);

    // Each side takes a wedge of that ring, deep enough to hold its round corners.
    const auto cornerOf = [](const Rect& box, int index) {
        return Point{index == 1 || index == 2 ? box.right() : box.x, index >= 2 ? box.bottom() : box.y};
    };
    // Tells how far to extend the line from an outer corner through the inner one. A box of 100 by
    // 60 with borders of 5 gives the lesser of 10 and 6, so each line goes 30 in, half the height,
    // and opposite wedges meet without crossing. The floor of 1 avoids division by zero.
    const double depth = std::min(outer.width / std::max(widths.width(), 1),
                                  outer.height / std::max(widths.height(), 1));
    // Corners are numbered clockwise from the top left, so side 0, the top, runs from corner 0 to
    // 1. The order of `sides` must match.
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        const Point from = cornerOf(outer, side);
        const Point to = cornerOf(outer, next);
        for (const Point point : {from, to, beyond(to, cornerOf(inner, next), depth),
                                  beyond(from, cornerOf(inner, side), depth)}) {
            // The clip, and later each fill, empties the path, so the first point of a wedge
            // starts a new shape.
            cairo_line_to(canvas, point.x, point.y);
        }
        setColor(canvas, sides[side]->color);
        cairo_fill(canvas);
    }
}

} // namespace platform::painter
