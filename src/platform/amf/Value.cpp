/*
 * Gives lenient access to decoded values. Asking a Value for a type that it does not hold yields
 * zero or something empty instead of an error, so callers can read data of unknown shape without
 * checking first.
 */
#include "platform/amf/Value.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform::amf {

bool Object::has(std::string_view key) const {
    // A member that is present but undefined counts as missing.
    return !get(key).isUndefined();
}

const Value& Object::get(std::string_view key) const {
    static const Value undefined;
    const auto found = members_.find(key);
    return found == members_.end() ? undefined : found->second;
}

void Object::set(std::string_view key, Value value) {
    members_.insert_or_assign(std::string(key), std::move(value));
}

bool Object::operator==(const Object& other) const {
    return members_ == other.members_;
}

bool Value::isNumber() const {
    // Infinities and NaN do not count as numbers, nor do booleans, although toNumber turns those
    // into 1 or 0.
    return as<int>() || (as<double>() && std::isfinite(*as<double>()));
}

double Value::toNumber() const {
    if (const auto* number = as<int>()) return *number;
    if (const auto* truth = as<bool>()) return *truth ? 1 : 0;
    return isNumber() ? *as<double>() : 0;
}

int Value::toInt() const {
    // Clamping first keeps the cast defined: 1e12 gives INT_MAX, and 3.9 is cut to 3. NaN has
    // already become 0 in toNumber.
    return static_cast<int>(std::clamp<double>(toNumber(), INT_MIN, INT_MAX));
}

const std::string& Value::toString() const {
    static const std::string empty;
    return as<std::string>() ? *as<std::string>() : empty;
}

const List& Value::toList() const {
    static const List empty;
    return as<List>() ? *as<List>() : empty;
}

std::vector<int> Value::toInts() const {
    std::vector<int> numbers;
    // Elements that are not numbers become 0 and are not skipped, so positions match the list.
    for (const Value& element : toList()) numbers.push_back(element.toInt());
    return numbers;
}

std::vector<std::string> Value::toStrings() const {
    std::vector<std::string> texts;
    for (const Value& element : toList()) texts.push_back(element.toString());
    return texts;
}

bool Value::operator==(const Value& other) const {
    // The held types must match as well: the int 1 and the double 1.0 are unequal.
    return variant_ == other.variant_;
}

} // namespace platform::amf
