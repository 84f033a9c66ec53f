/*
 * Converts colours between hex text, packed 0xrrggbb and channels from 0 to 1, and grades them:
 * Grading::apply multiplies by the tint first, then pulls the result towards a monochrome built
 * from the hue.
 */
#include "platform/drawing/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform {

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // Spreads the three digits and doubles each: #fab becomes 0x0f0a0b, and times 0x11 that is
    // 0xffaabb.
    if (text.size() == 4) value = ((value & 0xf00) << 8 | (value & 0xf0) << 4 | (value & 0xf)) * 0x11;
    return fromRgb(value);
}

Color Color::fromRgb(std::uint32_t rgb) {
    return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

std::uint32_t Color::rgb() const {
    // Clamped because a channel past 1 would spill into its neighbour's bits.
    const auto byte = [](double channel) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

std::string Color::hex() const {
    char text[16];
    std::snprintf(text, sizeof text, "#%06x", rgb());
    return text;
}

Color Grading::apply(Color color) const {
    color = color * tint;
    const double luma = 0.3 * color.r + 0.59 * color.g + 0.11 * color.b;
    // Black stays black and white stays white; the hue lies half way.
    const auto pull = [&](double channel, double middle) {
        // At luma 0.25 the mono is half the middle tone, at 0.5 the tone itself, and at 0.75 half
        // way from it to white.
        const double mono = luma < 0.5 ? 2 * luma * middle : std::lerp(middle, 1.0, 2 * luma - 1);
        return std::lerp(channel, mono, strength);
    };
    return {pull(color.r, hue.r), pull(color.g, hue.g), pull(color.b, hue.b)};
}

} // namespace platform
