#pragma once

#include "platform/Geometry.h"
#include "platform/display/TextStyle.h"
#include "platform/render/Image.h"

namespace platform {

// Throws std::runtime_error naming the first of our typefaces that is not installed. Without this check a
// missing one would silently give a mix of others.
void requireFonts();

// Lays out a sample of every kind of character in a typeface, whose first use of each costs the text
// machinery milliseconds that are better spent while nothing else is to be done.
void warmUp(Font font);

// In the units of the text's size, whatever the screen's scale.
double measureLine(const TextLine& line, const TextStyle& style);

// Appends a paragraph to `lines`, broken by the Japanese rules so that no line is wider than `width`.
void wrapLine(TextLine paragraph, const TextStyle& style, double width, std::vector<TextLine>& lines);

// Pixels, and the box that they cover in the coordinates of what they show, mirrored if `mirrored` and then
// turned clockwise by `turn` degrees about their origin.
struct Raster {
    Image image;
    Rect box;
    double turn = 0;
    bool mirrored = false;
};

// A line about the point that it is aligned by (its left end, middle or right end, half way up).
Raster rasteriseLine(const TextLine& line, const TextStyle& style, double scale);

} // namespace platform
