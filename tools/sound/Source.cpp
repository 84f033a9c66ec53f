/*
 * Cuts text files into lines, words and options, and throws std::runtime_error on a fault.
 * readLines yields lines that carry their place, splitWords and split cut a text up, and Options
 * holds a name with its settings until they are taken. rejectTheRest has to come after those
 * takes, since it complains of whatever is still there.
 */
#include "Source.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace studio {

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!splitWords(piece).empty()) pieces.push_back(piece);
    }
    return pieces;
}

double toNumber(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Both tests are needed: from_chars stops at the first character it cannot use, so "12x"
    // parses as 12 and only the pointer tells.
    if (result.ec != std::errc() || result.ptr != end)
        throw std::runtime_error("'" + text + "' is no number");
    return number;
}

std::vector<Line> readLines(const std::filesystem::path& file, const std::string& commentMark) {
    std::ifstream stream(file);
    std::vector<Line> lines;
    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        // Skipped lines still count, so the place is the line number that an editor shows.
        if (splitWords(text).empty() || text.starts_with(commentMark)) continue;
        lines.push_back({file.string() + ':' + std::to_string(number), text});
    }
    if (lines.empty()) throw std::runtime_error(file.string() + ": missing or empty");
    return lines;
}

Options::Options(const std::string& text) {
    for (const std::string& word : splitWords(text)) {
        const std::size_t sign = word.find('=');
        if (name_.empty()) {
            name_ = word;
        } else {
            // Without a sign, substr(0, npos) is the whole word, so "loop" is stored as loop=1.
            values_[word.substr(0, sign)] = sign == std::string::npos ? "1" : word.substr(sign + 1);
        }
    }
}

std::string Options::take(const std::string& key, const std::string& fallback) {
    const auto entry = values_.extract(key);
    return entry ? entry.mapped() : fallback;
}

double Options::number(const std::string& key, double fallback) {
    return values_.contains(key) ? toNumber(take(key)) : fallback;
}

void Options::rejectTheRest() const {
    if (!values_.empty()) throw std::runtime_error(name_ + " takes no '" + values_.begin()->first + "'");
}

} // namespace studio
