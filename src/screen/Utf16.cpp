/*
 * Splits text before each byte that starts a character, and adds an empty piece after a character
 * of four bytes, which UTF-16 writes as a surrogate pair: a letter and such a character give three
 * pieces.
 */
#include "screen/Utf16.h"

namespace screen {

std::vector<std::string_view> utf16Units(std::string_view text) {
    constexpr std::size_t kSurrogatePairBytes = 4;
    const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; };

    std::vector<std::string_view> units;
    while (!text.empty()) {
        std::size_t bytes = 1;
        while (bytes < text.size() && continues(text[bytes])) ++bytes;
        units.push_back(text.substr(0, bytes));
        if (bytes == kSurrogatePairBytes) units.emplace_back();
        text.remove_prefix(bytes);
    }
    return units;
}

} // namespace screen
