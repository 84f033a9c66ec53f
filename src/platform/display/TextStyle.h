#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Font { Body, Bold, Title };
inline constexpr Font kFonts[] = {Font::Body, Font::Bold, Font::Title};
// How clips and markup name them, in the same order.
inline constexpr std::string_view kFontNames[] = {"body", "bold", "title"};
enum class Align { Left, Center, Right };

// How far right something stands that is `spare` narrower than its box.
inline double alignedOffset(Align align, double spare) {
    return align == Align::Left ? 0 : align == Align::Center ? spare / 2 : spare;
}

struct TextStyle {
    Font font = Font::Body;
    double size = 24;
    std::uint32_t color = 0xffffff;
    Align align = Align::Left;
    double linePitch = 0; // 0 follows the size
    double letterSpacing = 0;
    std::uint32_t outlineColor = 0;
    double outlineWidth = 0;
    bool middle = false;
    bool phrases = false; // a wrapped line breaks Japanese between phrases only, where it can
};

// A stretch of UTF-8 text in one colour, size and typeface.
struct TextRun {
    std::string text;
    std::uint32_t color;
    double size;
    std::optional<Font> font{}; // else the style's

    bool looksLike(const TextRun& other) const {
        return color == other.color && size == other.size && font == other.font;
    }
};

using TextLine = std::vector<TextRun>;

} // namespace platform
