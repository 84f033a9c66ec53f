#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::amf {

class Value;
using List = std::vector<Value>;

// A record of named values. Reading is forgiving: a key that is absent reads as an undefined value.
class Object {
public:
    using Members = std::map<std::string, Value, std::less<>>;

    bool has(std::string_view key) const;
    const Value& get(std::string_view key) const;
    void set(std::string_view key, Value value);
    const Members& members() const { return members_; }

    bool operator==(const Object& other) const;

private:
    Members members_;
};

// Anything that can be saved: nothing, a truth value, a number, a text, a list or an object. A value owns its
// contents, so a copy is a deep copy. The `to` conversions never fail, because what comes from a file may be
// of any type: they answer 0 or an empty text or list where the value is something else.
class Value {
public:
    using Variant =
        std::variant<std::monostate, std::nullptr_t, bool, int, double, std::string, List, Object>;

    Value() = default; // Undefined.
    Value(std::nullptr_t) : variant_(nullptr) {}
    Value(bool truth) : variant_(truth) {}
    Value(int number) : variant_(number) {}
    Value(double number) : variant_(number) {}
    Value(const char* text) : variant_(std::string(text)) {}
    Value(std::string text) : variant_(std::move(text)) {}
    Value(List list) : variant_(std::move(list)) {}
    Value(Object object) : variant_(std::move(object)) {}

    // A list made from any container of integers or texts.
    template <class Container, class Element = typename Container::value_type>
    requires std::same_as<Element, int> || std::same_as<Element, std::string> Value(const Container& elements)
        : variant_(List(elements.begin(), elements.end())) {}

    bool isUndefined() const { return as<std::monostate>() != nullptr; }
    bool isNumber() const; // Finite ones only.

    // The contents if they are of that very type, else null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&variant_);
    }

    double toNumber() const;
    int toInt() const; // Cuts the fraction and saturates.
    const std::string& toString() const;
    const List& toList() const;
    std::vector<int> toInts() const;
    std::vector<std::string> toStrings() const;

    const Variant& variant() const { return variant_; }
    bool operator==(const Value& other) const;

private:
    Variant variant_;
};

} // namespace platform::amf
