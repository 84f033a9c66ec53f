#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string_view trimmed(std::string_view text);

// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

// The number that the whole of the text spells.
std::optional<double> parseNumber(std::string_view text);

std::string escapeMarkup(std::string_view text);

} // namespace platform
