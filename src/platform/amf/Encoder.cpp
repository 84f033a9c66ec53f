#include <bit>

#include "platform/amf/Codec.h"
#include "platform/amf/Format.h"

namespace platform::amf {
namespace {

// Appends values to a string of bytes. It writes no references: they are optional, and saves are small.
class Encoder {
public:
    std::string take() { return std::move(bytes_); }

    void write(const Value& value) {
        std::visit([this](const auto& contents) { put(contents); }, value.variant());
    }

private:
    void put(std::monostate) { marker(Marker::kUndefined); }
    void put(std::nullptr_t) { marker(Marker::kNull); }
    void put(bool truth) { marker(truth ? Marker::kTrue : Marker::kFalse); }

    void put(int number) {
        if (number < kIntegerMin || number > kIntegerMax) return put(static_cast<double>(number));
        marker(Marker::kInteger);
        u29(static_cast<std::uint32_t>(number) & kIntegerMask);
    }

    void put(double number) {
        marker(Marker::kDouble);
        const auto bits = std::bit_cast<std::uint64_t>(number);
        for (int shift = 56; shift >= 0; shift -= 8) byte(bits >> shift);
    }

    void put(const std::string& string) {
        marker(Marker::kString);
        text(string);
    }

    void put(const List& list) {
        marker(Marker::kArray);
        length(list.size());
        text(""); // No named elements.
        for (const Value& element : list) write(element);
    }

    void put(const Object& object) {
        marker(Marker::kObject);
        u29(kInlineValue | kInlineTraits | kDynamic);
        text(""); // No class name.
        for (const auto& [key, value] : object.members()) {
            if (key.empty()) continue; // It would read as the end of the members.
            text(key);
            write(value);
        }
        text("");
    }

    void text(std::string_view string) {
        length(string.size());
        bytes_ += string;
    }

    void length(std::size_t count) { u29(static_cast<std::uint32_t>(count) << 1 | kInlineValue); }

    // Seven bits to a byte, the high bit saying that another follows; a fourth byte carries eight.
    void u29(std::uint32_t number) {
        const bool four = number >= 1U << 21;
        const std::uint32_t leading = number >> (four ? 8 : 7);
        if (four) byte(leading >> 14 | 0x80);
        if (number >= 1U << 14) byte(leading >> 7 | 0x80);
        if (number >= 1U << 7) byte(leading | 0x80);
        byte(four ? number : number & 0x7F);
    }

    void marker(Marker type) { byte(static_cast<std::uint8_t>(type)); }
    void byte(std::uint64_t lowBits) { bytes_ += static_cast<char>(lowBits & 0xFF); }

    std::string bytes_;
};

} // namespace

std::string encode(const Value& value) {
    Encoder encoder;
    encoder.write(value);
    return encoder.take();
}

} // namespace platform::amf
