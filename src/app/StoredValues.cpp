/*
 * Copies stored numbers into fields whose present values serve as the defaults.
 */
#include "app/StoredValues.h"

#include <algorithm>

namespace app {

void readNumber(const platform::amf::Value& stored, int& number, int min, int max) {
    if (stored.isNumber() && stored.toInt() >= min) number = std::min(stored.toInt(), max);
}

void readNumbers(const platform::amf::Value& stored, std::span<int> numbers, int min, int max) {
    const platform::amf::List& list = stored.toList();
    for (std::size_t i = 0; i < std::min(list.size(), numbers.size()); ++i) {
        // Unlike readNumber, this raises low values too: with a range of 0 to 1, a stored 5
        // becomes 1 and -2 becomes 0.
        if (list[i].isNumber()) numbers[i] = std::clamp(list[i].toInt(), min, max);
    }
}

} // namespace app
