#pragma once

#include <cairo.h>
#include <litehtml/litehtml.h>

#include "platform/Geometry.h"
#include "platform/render/Image.h"

namespace platform::painter {

Rect toRect(const litehtml::position& box);
void setColor(cairo_t* canvas, litehtml::web_color color);
// Adds the outline of a box with round corners to the path.
void addBox(cairo_t* canvas, const Rect& box, const litehtml::border_radiuses& radii);

// An <img> too is painted as a background. The image may be empty.
void paintBackground(cairo_t* canvas, const litehtml::background_paint& background, const Image& image);
// Every style of line is drawn solid.
void paintBorders(cairo_t* canvas, const litehtml::borders& borders, const Rect& outer);

} // namespace platform::painter
