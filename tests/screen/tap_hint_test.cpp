#include <gtest/gtest.h>

#include "engine/GameScene.h"
#include "platform/display/Stage.h"
#include "support/Game.h"

namespace screen {
namespace {

// On a page without words the reminder to tap must neither cover the phone's screen nor leave the screen.
TEST(TapHint, StandsClearOfThePhoneOnEveryScreen) {
    for (const auto& [width, height] : {std::pair{640, 960}, {768, 1024}, {1125, 2436}}) {
        platform::DeviceFacts facts;
        facts.screenWidth = width;
        facts.screenHeight = height;
        support::Game game(facts);
        engine::GameScene& scene = game.startAt(21);
        const platform::Node& hint = scene.clip("tap_hint");
        const platform::Node& glass = scene.child("phone_pop.glass");
        // The page that shows her thread has no words.
        const platform::Node& phone = scene.child("phone_pop");
        ASSERT_TRUE(game.stepUntil([&] {
            if (phone.shown() && !scene.isSerifBoardOpen()) return true;
            const platform::Node& window = scene.child("serif_board");
            game.tap(window.shown() ? window.stageBounds().centre() : platform::kStageRect.centre());
            return false;
        }));
        game.step(2 * app::Main::FRAME_RATE);
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ASSERT_TRUE(hint.shown());
        EXPECT_TRUE(hint.stageBounds().intersected(glass.stageBounds()).empty());
        const platform::Rect seen = scene.stage().visibleArea();
        EXPECT_EQ(hint.stageBounds().intersected(seen), hint.stageBounds());
    }
}

} // namespace
} // namespace screen
