#pragma once

#include <string>
#include <vector>

#include "platform/drawing/DrawingLibrary.h"

namespace platform {

// Turns a picture line (docs/drawing.md) into one document that covers kBleedRect. Throws ContentError for an
// unknown name or tag.
SvgDocument composePicture(const DrawingLibrary& library, const std::string& line);

// The clips that the drawings of a picture line ask to have played over it, back to front.
std::vector<std::string> effectsOfPicture(const DrawingLibrary& library, const std::string& line);

// Equal for two picture lines exactly when they are drawn the same: the picture in focus, the place behind it
// and how far out of focus it lies, and the clips played over it.
std::size_t pictureIdentity(const DrawingLibrary& library, const std::string& line);

} // namespace platform
