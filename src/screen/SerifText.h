#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace screen {

// The text with every role name in a font element of that role's colour.
std::string changeTextNameFont(std::string_view text);

// A story text laid out for the dialogue window. It is counted in UTF-16 units, cut hard into lines and
// gathered into pages. Markup counts like any other text, and a role name keeps its colour letter by letter,
// wherever a line or a page cuts it.
class SerifText {
public:
    static constexpr int RETURN_LENGTH = 22;
    static constexpr int GYOU_NUM = 4;

    explicit SerifText(std::string_view text = {});

    // An empty text has no pages.
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Line breaks count as units.
    int unitCount(int page) const { return static_cast<int>(pages_[page].size()); }
    // The first units of a page, as markup.
    std::string html(int page, int units) const;

private:
    std::vector<std::vector<std::string>> pages_; // The markup of each unit.
};

} // namespace screen
