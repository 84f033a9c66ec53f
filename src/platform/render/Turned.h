#pragma once

#include "platform/Geometry.h"
#include "platform/render/Image.h"

namespace platform {

// Paints the whole of an image that is turned or slanted on an image surface, within `clip`, sampled between
// its pixels as cairo's bilinear filter samples them. Cairo takes a general path for any turn that
// costs some 16 ns a pixel, and art that turns across the whole screen in every frame took milliseconds of
// each; this one skips what is transparent and costs less.
void paintTurned(_cairo_surface* target, const Rect& clip, const Image& image, const Matrix& toPixels,
                 double alpha);

} // namespace platform
