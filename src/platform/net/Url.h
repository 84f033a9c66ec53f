#pragma once

#include <string>
#include <string_view>

namespace platform {

// Whether the address is http or https and free of control characters.
bool isWebUrl(std::string_view url);

// Escapes every byte but letters, digits and -_.~ so that any text can be the value of a query variable.
std::string percentEncode(std::string_view text);

} // namespace platform
