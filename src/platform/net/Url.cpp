#include "platform/net/Url.h"

#include <strings.h>

#include <algorithm>

namespace platform {
namespace {

bool hasScheme(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
}

bool isUnreserved(unsigned char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           byte == '-' || byte == '_' || byte == '.' || byte == '~';
}

} // namespace

bool isWebUrl(std::string_view url) {
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
    return (hasScheme(url, "http://") || hasScheme(url, "https://")) &&
           std::none_of(url.begin(), url.end(), isControl);
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char byte : text) {
        if (isUnreserved(byte)) {
            encoded += static_cast<char>(byte);
        } else {
            encoded += {'%', kHex[byte >> 4], kHex[byte & 0xF]};
        }
    }
    return encoded;
}

} // namespace platform
