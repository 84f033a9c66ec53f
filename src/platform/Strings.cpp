/*
 * Small text helpers for trimming, splitting, reading numbers and escaping markup. The views that
 * trimmed returns point into the caller's text, whereas split copies its pieces.
 */
#include "platform/Strings.h"

#include <charconv>

namespace platform {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const auto end = text.find_first_of(separators);
        if (const auto piece = trimmed(text.substr(0, end)); !piece.empty()) pieces.emplace_back(piece);
        // Without this the last piece would loop for ever, since npos + 1 wraps round to 0 and
        // removes nothing.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return pieces;
}

std::optional<double> parseNumber(std::string_view text) {
    // from_chars takes a minus sign but no plus. It also skips no blanks, so " 5" gives nothing,
    // and neither does "5px", because the end must be reached.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // A single pass over the input means that the ampersands it adds are not escaped again.
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

} // namespace platform
