#pragma once

#include "platform/render/Image.h"

namespace platform {

// Spreads each pixel of an opaque image over its neighbours, as a lens out of focus does: lights swell
// into the dark around them.
void blur(const Image& image);

} // namespace platform
