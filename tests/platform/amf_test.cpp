/*
 * Checks the AMF3 codec against literal bytes: first in both directions, then with valid forms
 * that are only decoded, and last with input that must be refused. The cases are written as hex
 * for reading and turned into raw bytes by a helper.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/amf/Codec.h"

namespace platform::amf {
namespace {

std::string bytes(std::string_view hex) {
    std::string result;
    // Each byte takes three characters, two digits and a space; the last needs no space.
    for (std::size_t i = 0; i < hex.size(); i += 3) {
        result += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return result;
}

Object objectOf(const char* key, Value value) {
    Object object;
    object.set(key, std::move(value));
    return object;
}

struct Case {
    const char* hex;
    Value value;
};

TEST(Amf, WritesAndReadsTheStandardBytes) {
    // Integers hold seven bits a byte, with the top bit set while more follow: 81 00 is 1 times
    // 128 plus 0. A fourth byte gives all eight bits, 29 in total, so -1 is all ones.
    const Case cases[] = {
        {"00", Value()},
        {"01", nullptr},
        {"03", true},
        {"04 7f", 127},
        {"04 81 00", 128},
        {"04 81 80 00", 16384},
        {"04 80 c0 80 00", 2097152},
        {"04 bf ff ff ff", 268435455},
        {"04 ff ff ff ff", -1},
        {"04 c0 80 80 00", -268435456},
        {"05 3f f8 00 00 00 00 00 00", 1.5},
        {"06 07 e4 bf ba", "俺"},
        {"09 05 01 04 32 06 01", List{50, ""}},
        {"0a 0b 01 03 61 09 01 01 01", objectOf("a", List{})},
    };
    for (const auto& [hex, value] : cases) {
        EXPECT_EQ(encode(value), bytes(hex)) << hex;
        EXPECT_TRUE(decode(bytes(hex)) == value) << hex;
    }
    // Both lie outside the 29-bit range, -268435456 to 268435455, and must still come back as the
    // same integers.
    for (const int wide : {268435456, INT_MIN}) EXPECT_EQ(decode(encode(wide))->toInt(), wide);
}

TEST(Amf, ReadsWhatOtherEncodersWrite) {
    // A count is doubled with its low bit set, so 05 means two entries. A clear low bit makes a
    // reference: 09 02 is array 1, the inner list, as the outer one is 0.
    const Case cases[] = {
        {"09 05 01 06 03 61 06 00", List{"a", "a"}},         // a string reference
        {"09 05 01 09 03 01 04 07 09 02", List(2, List{7})}, // an array reference
        {"09 05 01 0a 13 01 03 61 04 01 0a 01 04 02",        // sealed traits, used twice
         List{objectOf("a", 1), objectOf("a", 2)}},
        {"0d 05 00 00 00 00 32 ff ff ff ff", List{50, -1}}, // a vector of integers
        {"09 03 03 6b 04 01 01 04 02", List{2}},            // a named element
    };
    for (const auto& [hex, value] : cases) EXPECT_TRUE(decode(bytes(hex)) == value) << hex;
}

TEST(Amf, RejectsMalformedAndHostileBytes) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += bytes("09 03 01");
    // Each array holds the one before it twice: 2^30 values from 200 bytes.
    std::string doubling = bytes("09 3f 01 09 01 01");
    for (char level = 1; level <= 30; ++level) {
        // The outer list is array 0 and the empty one array 1, so level 1 refers to 1, written
        // doubled as 02.
        const std::string reference{0x09, static_cast<char>(level * 2)};
        doubling += bytes("09 05 01") + reference + reference;
    }
    const std::string cases[] = {
        bytes("12"),                // an unknown type
        bytes("06 ff ff ff ff 61"), // lengths beyond the input
        bytes("09 ff ff ff ff 01"),
        bytes("06 00"), // references to nothing
        bytes("0a 05"),
        bytes("09 03 01 09 00"), // a cycle
        bytes("0a 07 01"),       // an externalised class
        deep + bytes("01"),
        doubling,
    };
    for (const std::string& input : cases) EXPECT_FALSE(decode(input)) << &input - cases;

    const std::string whole = encode(objectOf("key", List{1, 2.5, "text"}));
    // Each cut, from no bytes at all to one short of the whole, must fail and not give a partial
    // value.
    for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(decode(whole.substr(0, size)));
}

} // namespace
} // namespace platform::amf
