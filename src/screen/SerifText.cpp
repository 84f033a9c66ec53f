/*
 * Cuts a text into UTF-16 units, paints those that belong to role names, and lays them out as
 * lines and pages. Names are found before the layout cuts anything, and each of their units gets a
 * font element of its own, so the markup stays balanced wherever html stops. changeTextNameFont
 * paints whole names instead, for text shown at once.
 */
#include "screen/SerifText.h"

#include <numeric>

#include "engine/Characters.h"
#include "screen/Utf16.h"

namespace screen {
namespace {

struct Role {
    std::string_view name;
    std::string_view color;

    std::string paint(std::string_view text) const {
        return "<font color=\"" + std::string(color) + "\">" + std::string(text) + "</font>";
    }
};

constexpr Role kRoles[] = {
    {engine::kKanoName, "#00CC99"},
    {engine::kGalName, "#CC33CC"},
    {engine::kOreName, "#FFFFFF"},
};

// The first entry that fits wins, so the order of kRoles matters if one name begins another.
const Role* roleAtStart(std::string_view text) {
    for (const Role& role : kRoles) {
        if (text.starts_with(role.name)) return &role;
    }
    return nullptr;
}

std::vector<std::string> paintedUnits(std::string_view text) {
    std::vector<std::string> units;
    const Role* role = nullptr;
    std::size_t offset = 0;
    std::size_t roleEnd = 0;
    for (const std::string_view unit : utf16Units(text)) {
        // No new name is looked for until the current one has run out.
        if (offset >= roleEnd) {
            role = roleAtStart(text.substr(offset));
            if (role) roleEnd = offset + role->name.size();
        }
        units.push_back(role ? role->paint(unit) : std::string(unit));
        offset += unit.size();
    }
    return units;
}

} // namespace

std::string changeTextNameFont(std::string_view text) {
    std::string html;
    while (!text.empty()) {
        const Role* role = roleAtStart(text);
        html += role ? role->paint(role->name) : std::string(1, text.front());
        text.remove_prefix(role ? role->name.size() : 1);
    }
    return html;
}

SerifText::SerifText(std::string_view text) {
    int line = 0;
    int column = 0;
    const auto append = [&](const std::string& unit) {
        // A page is opened only when a unit needs it, so a text that ends with the break of a
        // page's fourth line gets no blank page after it.
        if (line / GYOU_NUM == pageCount()) pages_.emplace_back();
        pages_.back().push_back(unit);
        ++column;
        if (unit == "\n") {
            ++line;
            column = 0;
        }
    };
    for (const std::string& unit : paintedUnits(text)) {
        // A break of the text's own at column 22 serves as the cut, so no blank line follows a
        // line of exactly 22 units.
        if (column == RETURN_LENGTH && unit != "\n") append("\n");
        append(unit);
    }
}

std::string SerifText::html(int page, int units) const {
    return std::accumulate(pages_[page].begin(), pages_[page].begin() + units, std::string());
}

} // namespace screen
