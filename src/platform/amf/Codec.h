#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/amf/Value.h"

namespace platform::amf {

// The AMF 3 bytes of one value. Objects are written as anonymous and dynamic, lists as dense arrays.
std::string encode(const Value& value);

// Reads one AMF 3 value from the start of any bytes, in bounded time, memory and depth. Vectors become lists,
// dates numbers, and an array's named elements are dropped. Gives nothing for bytes that are malformed, too
// large or cyclic, or that hold XML, a byte array, a dictionary or an externalised class.
std::optional<Value> decode(std::string_view bytes);

} // namespace platform::amf
