/*
 * Damages a snapshot that the game itself wrote, thousands of times over, and hands each result to
 * the fuzz target, which aborts the whole test program when a rewrite disagrees.
 */
#include <gtest/gtest.h>

#include <random>

#include "support/Game.h"

// In amf_fuzz.cpp. It aborts when the decoder and the encoder disagree.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size);

namespace {

TEST(AmfFuzzing, DamagedSnapshotsAreRefusedOrSurviveARewrite) {
    support::Game game;
    game.main().talkDataArray1 = {{1, "おはよう", 1}, {0, "おはよう", 0}};
    game.startAt(101);
    const std::string snapshot = game.disk.read("kavrosec101_prim").bytes;
    // The remainders below divide by this size.
    ASSERT_FALSE(snapshot.empty());

    std::mt19937 random(GTEST_FLAG_GET(random_seed));
    for (int round = 0; round < 5000; ++round) {
        std::vector<std::uint8_t> bytes(snapshot.begin(), snapshot.end());
        // Small values are the type markers.
        for (auto hits = 1 + random() % 3; hits > 0; --hits) {
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random() % (round % 2 ? 18 : 256));
        }
        // The remainder is smaller than the present size, so this cuts off at least one byte and
        // may leave none.
        if (random() % 8 == 0) bytes.resize(random() % bytes.size());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
}

} // namespace
