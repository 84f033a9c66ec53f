/*
 * Plays the whole game on a memory disk, spoils what it saves, relaunches it and checks which
 * section the story resumes in. One test lets a fault strike at one file operation after another,
 * the other puts values of the wrong type into the stores.
 */
#include <gmock/gmock.h>

#include <random>

#include "support/Game.h"

// The saved game's guarantees, seen through the real story screen.
namespace app {
namespace {

using Fault = platform::MemoryFileSystem::Fault;

constexpr int kSection = 101;

// Taps the dialogue window until the story has entered another section.
void playToNextSection(support::Game& game) {
    const int section = game.main().sectionNo;
    ASSERT_TRUE(game.stepUntil([&] {
        game.tap({320, 820});
        return game.main().sectionNo != section;
    }));
}

TEST(Continuing, AfterAFaultAnywhereInASavePointPlaysTheOldSectionOrTheNew) {
    for (const Fault fault : {Fault::kFail, Fault::kStop}) {
        bool struck = true;
        // Each round lets the fault strike one operation later. The first round that it no longer
        // reaches ends the loop, and there only the new section will do.
        for (int at = 0; struck; ++at) {
            support::Game game;
            game.startAt(kSection);
            game.disk.inject(fault, at);
            playToNextSection(game);
            const int next = game.main().sectionNo;
            struck = game.disk.faultStruck();

            game.disk.clearFault();
            game.relaunch();
            game.enter(Main::SCENE_GAME);
            EXPECT_THAT(game.main().sectionNo, testing::AnyOf(next, struck ? kSection : next)) << at;
        }
    }
}

TEST(Continuing, PlaysOnWhateverTypesTheStoresHold) {
    using platform::amf::List;
    const platform::amf::Value junk[] = {nullptr,  -7,     1e300,
                                         "\xff<b", List{}, List{99999, "\xe4", List{1}, -9}};
    std::mt19937 random(1);
    for (int round = 0; round < 20; ++round) {
        support::Game game;
        game.startAt(kSection);
        for (MyFileObject* store : {&game.main().so_main, game.main().so_section[kSection]}) {
            for (const auto& [key, value] : store->data.members()) {
                // About one value in four is replaced. The fixed seed makes a failing round
                // repeatable by its number.
                if (random() % 4 == 0) store->data.set(key, junk[random() % std::size(junk)]);
            }
            store->flush();
        }
        game.relaunch();
        game.enter(Main::SCENE_GAME);
        game.step(200);
        EXPECT_THAT(game.main().sectionNo, testing::AnyOf(0, kSection)) << round;
    }
}

} // namespace
} // namespace app
