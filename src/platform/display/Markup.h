#pragma once

#include <string_view>

#include "platform/display/TextStyle.h"

namespace platform {

// Cuts a text into paragraphs of runs; there is always at least one. With `html`, tags and entities are read
// as TextField::setHtml describes.
std::vector<TextLine> parseParagraphs(std::string_view source, const TextStyle& style, bool html);

} // namespace platform
