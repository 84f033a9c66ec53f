/*
 * Decodes one AMF 3 value by recursive descent, consuming the input from the front. Strings,
 * traits and complex values enter three tables as they are met, and later references are indexes
 * into these, so even data that is dropped has to be read in order. Each value is charged against
 * a memory budget and a depth limit. Whatever is wrong throws Malformed, which decode turns into
 * an empty result.
 */
#include <bit>

#include "platform/amf/Codec.h"
#include "platform/amf/Format.h"

namespace platform::amf {
namespace {

// Also bounds the recursion, and so the stack: a value at depth 32 passes, one at 33 is refused.
constexpr int kMaxDepth = 32;

// References let a few bytes stand for a great deal of data, so the limit is on what is built, not on the
// input.
constexpr std::size_t kMemoryBudget = 16 << 20;

struct Malformed {};

// Reads values off the front of a string of bytes and throws Malformed at the first thing wrong with them.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : rest_(bytes) {}

    Value read(int depth) {
        spend(depth);
        const auto type = static_cast<Marker>(bigEndian(1));
        switch (type) {
            case Marker::kUndefined: return {};
            case Marker::kNull: return nullptr;
            case Marker::kFalse: return false;
            case Marker::kTrue: return true;
            // Extends the sign of the 29-bit number by moving its top bit to bit 31 and shifting
            // back: 0x1FFFFFFF becomes 0xFFFFFFF8, which is -8, and then -1.
            case Marker::kInteger: return static_cast<int>(u29() << 3) >> 3;
            case Marker::kDouble: return real();
            case Marker::kString: return std::string(text());
            case Marker::kDate:
            case Marker::kArray:
            case Marker::kObject:
            case Marker::kIntVector:
            case Marker::kUintVector:
            case Marker::kDoubleVector:
            case Marker::kObjectVector: return referable(type, depth);
        }
        throw Malformed{};
    }

private:
    struct Traits {
        bool dynamic = false;
        std::vector<std::string_view> sealed;
    };

    Value referable(Marker type, int depth) {
        const std::uint32_t header = u29();
        if (!(header & kInlineValue)) {
            const std::optional<Value>& earlier = lookUp(values_, header >> 1);
            if (!earlier) throw Malformed{}; // Still being read: a cycle.
            spendOnCopy(*earlier, depth);
            return *earlier;
        }
        // The slot is claimed before the contents are read, because an outer value is numbered
        // ahead of those inside it. It is kept as an index since nested reads may reallocate the
        // table.
        const std::size_t slot = values_.size();
        values_.emplace_back();
        Value value = type == Marker::kDate     ? Value(real())
                      : type == Marker::kObject ? Value(object(header, depth + 1))
                                                : Value(list(type, header >> 1, depth + 1));
        // The value is about to exist twice, in the table and in the result, so it is charged
        // again.
        spendOnCopy(value, depth);
        values_[slot] = value;
        return value;
    }

    List list(Marker type, std::size_t count, int depth) {
        // An array starts with its named elements, up to an empty name. They are dropped, but
        // reading them keeps the tables in step.
        if (type == Marker::kArray) {
            while (!text().empty()) read(depth);
        } else {
            take(1);                                   // Whether its length is fixed.
            if (type == Marker::kObjectVector) text(); // The class of its elements.
        }
        // No space is reserved for the count, which the input may claim to be huge; the list grows
        // only as elements are really read and charged.
        List elements;
        while (elements.size() < count) elements.push_back(element(type, depth));
        return elements;
    }

    // Numeric vectors hold bare numbers without markers, so their elements are charged here and
    // not by read. Unsigned ones become doubles because they may not fit an int.
    Value element(Marker listType, int depth) {
        if (listType == Marker::kArray || listType == Marker::kObjectVector) return read(depth);
        spend(depth);
        if (listType == Marker::kDoubleVector) return real();
        const std::uint64_t bits = bigEndian(4);
        return listType == Marker::kIntVector ? Value(static_cast<int>(bits)) : static_cast<double>(bits);
    }

    Object object(std::uint32_t header, int depth) {
        // Copied on purpose: reading the members can add to traits_ and move its elements.
        const Traits shape = header & kInlineTraits ? traits(header) : lookUp(traits_, header >> 2);
        Object result;
        for (const std::string_view key : shape.sealed) {
            // One set of traits can serve many objects, so its names are charged again for each.
            spend(depth, key.size());
            result.set(key, read(depth));
        }
        if (shape.dynamic) {
            for (auto key = text(); !key.empty(); key = text()) result.set(key, read(depth));
        }
        return result;
    }

    // Above the four flag bits, the header counts the sealed names: 0x23 is inline, not dynamic,
    // and has 0x23 >> 4 = 2 of them.
    Traits traits(std::uint32_t header) {
        if (header & kExternalised) throw Malformed{};
        text(); // The class name.
        Traits shape{.dynamic = (header & kDynamic) != 0};
        while (shape.sealed.size() < header >> 4) {
            shape.sealed.push_back(text());
            if (shape.sealed.back().empty()) throw Malformed{};
        }
        return traits_.emplace_back(std::move(shape));
    }

    std::string_view text() {
        const std::uint32_t header = u29();
        const bool isInline = header & kInlineValue;
        const std::string_view string = isInline ? take(header >> 1) : lookUp(strings_, header >> 1);
        // The empty string gets no table entry; adding one would shift the indexes of later
        // references.
        if (isInline && !string.empty()) strings_.push_back(string);
        // References pay for the full text too, as each may become a copy.
        spend(0, string.size());
        return string;
    }

    // Reads up to three bytes of seven bits and a fourth of eight, 29 bits in all. A clear high
    // bit ends it early: 0x81 0x00 is 1 << 7 | 0 = 128.
    std::uint32_t u29() {
        std::uint32_t number = 0;
        for (int i = 0; i < 3; ++i) {
            const auto byte = static_cast<std::uint32_t>(bigEndian(1));
            number = number << 7 | (byte & 0x7F);
            if (!(byte & 0x80)) return number;
        }
        return number << 8 | static_cast<std::uint32_t>(bigEndian(1));
    }

    double real() { return std::bit_cast<double>(bigEndian(8)); }

    std::uint64_t bigEndian(std::size_t size) {
        std::uint64_t number = 0;
        // The cast to unsigned stops a byte above 0x7F from spreading its sign over the higher
        // bits.
        for (const char byte : take(size)) number = number << 8 | static_cast<std::uint8_t>(byte);
        return number;
    }

    // All input is consumed here, so this one check catches data that ends too soon.
    std::string_view take(std::size_t size) {
        if (size > rest_.size()) throw Malformed{};
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

    template <class T>
    static const T& lookUp(const std::vector<T>& table, std::size_t index) {
        if (index >= table.size()) throw Malformed{};
        return table[index];
    }

    // Accounts for one value at that depth and for the text that it holds.
    void spend(int depth, std::size_t textSize = 0) {
        spent_ += sizeof(Value) + textSize;
        if (depth > kMaxDepth || spent_ > kMemoryBudget) throw Malformed{};
    }

    // Charges a copy as if its contents were read afresh at the new depth. A reference at depth 20
    // to a value that nests 15 levels further reaches 35 and is refused.
    void spendOnCopy(const Value& value, int depth) {
        spend(depth, value.toString().size());
        for (const Value& element : value.toList()) spendOnCopy(element, depth + 1);
        if (const auto* object = value.as<Object>()) {
            for (const auto& [key, member] : object->members()) {
                spend(depth, key.size());
                spendOnCopy(member, depth + 1);
            }
        }
    }

    std::string_view rest_;
    std::size_t spent_ = 0;
    // Views into the input, which must outlive the decoder.
    std::vector<std::string_view> strings_;
    std::vector<Traits> traits_;
    std::vector<std::optional<Value>> values_;
};

} // namespace

std::optional<Value> decode(std::string_view bytes) {
    try {
        return Decoder(bytes).read(0);
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

} // namespace platform::amf
