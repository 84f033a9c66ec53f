#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whether the address is http or https and free of control characters.
bool isWebUrl(std::string_view url);

// Whether its host lies under .invalid, where no name ever resolves.
bool hasInvalidHost(std::string_view url);

// Escapes every byte but letters, digits and the `kept` ones, so that any text can be the value of a query
// variable.
std::string percentEncode(std::string_view text, std::string_view kept = "-_.~");

// The variables of "name=value&name=value", unescaped. None if the text is not of that form.
using UrlVariables = std::map<std::string, std::string>;
std::optional<UrlVariables> parseUrlVariables(std::string_view text);

} // namespace platform
