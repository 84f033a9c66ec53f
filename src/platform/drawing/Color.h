#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Channels from 0 to 1.
struct Color {
    double r = 1, g = 1, b = 1;

    // Reads "#rgb" or "#rrggbb".
    static std::optional<Color> parse(std::string_view text);
    static Color fromRgb(std::uint32_t rgb);

    std::uint32_t rgb() const;
    std::string hex() const;
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b}; }
    bool operator==(const Color&) const = default;
};

// What the light and a filter do to every colour of a drawing. Changing the colours before rendering is far
// cheaper than filtering the pixels afterwards.
struct Grading {
    Color tint;          // multiplies
    Color hue;           // the middle tone of the monochrome that colours are pulled towards
    double strength = 0; // how far they are pulled

    Color apply(Color color) const;
};

} // namespace platform
