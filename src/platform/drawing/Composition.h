#pragma once

#include <string>

#include "platform/drawing/DrawingLibrary.h"

namespace platform {

// Turns a picture line (docs/drawing.md) into one document that covers kBleedRect. Throws ContentError for an
// unknown name or tag.
SvgDocument composePicture(const DrawingLibrary& library, const std::string& line);

} // namespace platform
