#pragma once

#include <cstdint>

// What the encoder and the decoder both know of the wire format.
namespace platform::amf {

enum class Marker : std::uint8_t {
    kUndefined = 0x00,
    kNull = 0x01,
    kFalse = 0x02,
    kTrue = 0x03,
    kInteger = 0x04,
    kDouble = 0x05,
    kString = 0x06,
    kDate = 0x08,
    kArray = 0x09,
    kObject = 0x0A,
    kIntVector = 0x0D,
    kUintVector = 0x0E,
    kDoubleVector = 0x0F,
    kObjectVector = 0x10,
};

// Integers have 29 bits; larger ones travel as doubles.
constexpr int kIntegerMin = -(1 << 28);
constexpr int kIntegerMax = (1 << 28) - 1;
constexpr std::uint32_t kIntegerMask = (1U << 29) - 1;

// The low bits of a header. Where an "inline" bit is clear, the bits above it index a table of earlier ones.
constexpr std::uint32_t kInlineValue = 1;
constexpr std::uint32_t kInlineTraits = 2;
constexpr std::uint32_t kExternalised = 4;
constexpr std::uint32_t kDynamic = 8;

} // namespace platform::amf
