#pragma once

#include "platform/drawing/DrawingLibrary.h"
#include "platform/render/Image.h"

namespace platform {

// Draws a document over an image; `toPixels` maps the document's own coordinates to the image's.
void paintSvg(const SvgDocument& document, const Image& target, const Matrix& toPixels);

// The part of a document inside `area`, at `scale` pixels to the unit.
Image rasterise(const SvgDocument& document, const Rect& area, double scale);

} // namespace platform
