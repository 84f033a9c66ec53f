/*
 * Checks addresses before they are used and converts text to and from its percent-encoded form.
 * The checks look only at the text and never touch the network.
 */
#include "platform/net/Url.h"

#include <strings.h>

#include <algorithm>
#include <charconv>

#include "platform/Strings.h"

namespace platform {
namespace {

bool hasScheme(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
}

bool isAlphanumeric(unsigned char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

// A "%" that begins no escape stands for itself.
std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (; !text.empty(); text.remove_prefix(1)) {
        unsigned char byte = 0;
        // Both digits must be consumed: "%41" becomes "A", while "%4G" stops after one digit and
        // keeps its "%".
        if (text[0] == '%' && text.size() >= 3 &&
            std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3) {
            decoded += static_cast<char>(byte);
            // The loop's own step removes the third character.
            text.remove_prefix(2);
        } else {
            decoded += text[0] == '+' ? ' ' : text[0];
        }
    }
    return decoded;
}

} // namespace

bool isWebUrl(std::string_view url) {
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
    return (hasScheme(url, "http://") || hasScheme(url, "https://")) &&
           std::none_of(url.begin(), url.end(), isControl);
}

bool hasInvalidHost(std::string_view url) {
    const std::size_t slashes = url.find("//");
    if (slashes == std::string_view::npos) return false;
    url.remove_prefix(slashes + 2);
    return url.substr(0, url.find_first_of(":/?#")).ends_with(".invalid");
}

std::string percentEncode(std::string_view text, std::string_view kept) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char byte : text) {
        if (isAlphanumeric(byte) || kept.find(static_cast<char>(byte)) != std::string_view::npos) {
            encoded += static_cast<char>(byte);
        } else {
            // A space, 0x20, becomes "%20". The byte is unsigned, so the shift always gives an
            // index from 0 to 15.
            encoded += {'%', kHex[byte >> 4], kHex[byte & 0xF]};
        }
    }
    return encoded;
}

std::optional<UrlVariables> parseUrlVariables(std::string_view text) {
    UrlVariables variables;
    for (const std::string& pair : split(text, "&")) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) return std::nullopt;
        // Decoding follows the splitting, so an escaped "&" or "=" stays part of its value. Only
        // the first "=" divides: "a=b=c" gives "b=c" for "a". A repeated name keeps its last
        // value.
        variables[percentDecode(pair.substr(0, equals))] = percentDecode(pair.substr(equals + 1));
    }
    return variables;
}

} // namespace platform
