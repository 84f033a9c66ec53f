#pragma once

#include <span>

#include "platform/amf/Value.h"

// Readers for stored data, which may be damaged or come from another version.
namespace app {

// Leaves `number` alone if the value is no number or lies below `min`, and caps it at `max`.
void readNumber(const platform::amf::Value& stored, int& number, int min, int max);

// Fills as many of `numbers` as the stored list has, bringing each into range. The others stay as they are.
void readNumbers(const platform::amf::Value& stored, std::span<int> numbers, int min, int max);

} // namespace app
