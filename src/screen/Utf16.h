#pragma once

#include <string_view>
#include <vector>

namespace screen {

// Cuts UTF-8 text into one piece for each UTF-16 unit. A character that takes two units stands whole in the
// first of its pieces and leaves the second empty, so no cut between pieces breaks it.
std::vector<std::string_view> utf16Units(std::string_view text);

} // namespace screen
