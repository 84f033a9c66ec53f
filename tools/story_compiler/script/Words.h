#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Strings.h"

namespace script {

// A mistake in the line being read. The parser adds the file and the line.
class LineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// Hands out the blank-separated words of a command one by one, as the kind of value that the caller
// expects. A word that is missing, left over or of the wrong kind is a LineError.
class Words {
public:
    explicit Words(std::string_view text) : rest_(platform::trimmed(text)) {}

    bool empty() const { return rest_.empty(); }
    // Takes the next word only if it is this one.
    bool accept(std::string_view word);
    std::string_view word();
    int integer(int lowest, int highest);
    double positiveNumber();
    // "kano" or "gal", as her character number.
    int woman();
    void expectEnd() const;

private:
    std::string_view peek() const { return rest_.substr(0, rest_.find(' ')); }

    std::string_view rest_;
};

} // namespace script
