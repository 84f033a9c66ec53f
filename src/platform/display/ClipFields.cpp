/*
 * Turns the YAML nodes of a clip's file into checked values, and a mismatch into a ContentError
 * that names the file and line. The scalar readers go through string(), which fills in parameters,
 * so a parameter can stand for a number, a flag or a colour as well as for text. Fields hands out
 * a mapping's entries by key and remembers which were taken; rejectRest() has to come after the
 * last take(), or it refuses keys that are still to be read.
 */
#include "platform/ContentError.h"
#include "platform/Strings.h"
#include "platform/display/ClipReader.h"
#include "platform/drawing/Color.h"

namespace platform {

void Field::fail(const std::string& problem) const {
    throw ContentError("clips/" + source_->symbol + ".yaml:" + std::to_string(line()) + ": " + problem);
}

std::string Field::string() const {
    if (!node_.IsScalar()) fail("expected a single value (a colour or ${name} needs quotes)");
    std::string text = node_.Scalar();
    // Text put in is not searched again. With x = 12, "a${x}b" has start 1 and length 3: four
    // characters give way to "12", and the search goes on at 3, the "b".
    for (auto start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
        const auto length = text.find('}', start) - start;
        const auto param = source_->params.find(text.substr(start + 2, length - 2));
        if (param == source_->params.end()) fail("unknown parameter in " + text);
        text.replace(start, length + 1, param->second);
        start += param->second.size();
    }
    return text;
}

double Field::number() const {
    const auto value = parseNumber(string());
    if (!value) fail("expected a number, not " + string());
    return *value;
}

bool Field::flag() const {
    if (string() != "true" && string() != "false") fail("expected true or false");
    return string() == "true";
}

std::uint32_t Field::color() const {
    const auto color = Color::parse(string());
    if (!color) fail("expected \"#rrggbb\", not " + string());
    return color->rgb();
}

Point Field::point() const {
    const auto values = list(2);
    return {values[0].number(), values[1].number()};
}

Rect Field::rect() const {
    const auto values = list(4);
    return {values[0].number(), values[1].number(), values[2].number(), values[3].number()};
}

std::vector<Field> Field::list() const {
    if (!node_.IsSequence()) return {*this};
    std::vector<Field> items;
    for (const auto& item : node_) items.emplace_back(item, *source_);
    return items;
}

std::vector<Field> Field::list(std::size_t length) const {
    auto items = list();
    if (items.size() != length) fail("expected a list of " + std::to_string(length));
    return items;
}

std::vector<std::pair<Field, Field>> Field::entries() const {
    if (!node_.IsMap()) fail("expected keys with values");
    std::vector<std::pair<Field, Field>> all;
    for (const auto& entry : node_)
        all.emplace_back(Field(entry.first, *source_), Field(entry.second, *source_));
    return all;
}

Fields::Fields(const Field& mapping) : whole_(mapping) {
    fallBackOn(mapping);
}

void Fields::fallBackOn(const Field& mapping) {
    // emplace keeps an entry that is there already, so the mapping given first wins.
    for (const auto& [key, value] : mapping.entries()) fields_.emplace(key.string(), value);
}

// The pointer stays good when fallBackOn() adds entries, as a map does not move those it has. A
// key may be taken more than once.
const Field* Fields::take(const std::string& key) {
    const auto found = fields_.find(key);
    if (found == fields_.end()) return nullptr;
    taken_.insert(key);
    return &found->second;
}

const Field& Fields::need(const std::string& key) {
    if (!has(key)) whole_.fail("this needs \"" + key + "\"");
    return *take(key);
}

void Fields::rejectRest() const {
    for (const auto& [key, field] : fields_) {
        if (!taken_.contains(key)) whole_.fail("\"" + key + "\" has no meaning here");
    }
}

} // namespace platform
