#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Cuts Japanese into the phrases that a line may not break inside: a word with its particles and endings,
// such as 次の and 土曜も、. A phrase ends where punctuation, a bracket or a space ends, and where kanji,
// katakana or Latin follow kana. Gives the byte range [first, last) of each phrase, in order, which together
// cover the text.
std::vector<std::pair<int, int>> phrasesOf(std::string_view text);

} // namespace platform
