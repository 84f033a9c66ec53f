/*
 * Splits a command into words and converts them, throwing a LineError for a word that does not
 * fit. The readers take their word through word(), which moves rest_ past it, so the order of the
 * calls is the order of the words.
 */
#include "script/Words.h"

#include <charconv>
#include <optional>

#include "engine/Characters.h"

namespace script {
namespace {

// Gives nullopt unless the whole word is a number that fits the type: "12x" stops before the end.
// std::from_chars takes no leading plus, so it is removed first.
template <typename Number>
std::optional<Number> parseNumber(std::string_view word) {
    if (word.starts_with('+')) word.remove_prefix(1);
    Number value{};
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

[[noreturn]] void reject(std::string_view word, const std::string& expected) {
    throw LineError("expected " + expected + ", found \"" + std::string(word) + "\"");
}

} // namespace

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    // The search goes on behind the inserted text, so "aa" with "a" replaced by "ab" becomes
    // "abab" and ends.
    for (auto at = result.find(from); at != result.npos; at = result.find(from, at + to.size())) {
        result.replace(at, from.size(), to);
    }
    return result;
}

bool Words::accept(std::string_view wanted) {
    if (peek() != wanted) return false;
    word();
    return true;
}

std::string_view Words::word() {
    if (empty()) throw LineError("a value is missing");
    const std::string_view next = peek();
    rest_ = platform::trimmed(rest_.substr(next.size()));
    return next;
}

int Words::integer(int lowest, int highest) {
    const std::string_view text = word();
    const auto value = parseNumber<int>(text);
    if (!value || *value < lowest || *value > highest) {
        reject(text, "a number from " + std::to_string(lowest) + " to " + std::to_string(highest));
    }
    return *value;
}

double Words::positiveNumber() {
    constexpr double kLargest = 1000;
    const std::string_view text = word();
    const auto value = parseNumber<double>(text);
    // Written as a negation so that "nan", which std::from_chars reads, fails too.
    if (!value || !(*value > 0 && *value <= kLargest)) reject(text, "a number above 0");
    return *value;
}

int Words::woman() {
    if (accept("kano")) return engine::kKano;
    if (accept("gal")) return engine::kGal;
    reject(peek(), "kano or gal");
}

// Call this after the last expected word; the message quotes all that is left.
void Words::expectEnd() const {
    if (!empty()) reject(rest_, "nothing more");
}

} // namespace script
