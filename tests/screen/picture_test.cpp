/*
 * Shows pictures described by short text lines and checks the effect clips that StoryPicture puts
 * on the overlay. The game is stepped between calls, since the effects play with its frames.
 */
#include <gtest/gtest.h>

#include "app/Main.h"
#include "platform/display/Stage.h"
#include "screen/StoryPicture.h"
#include "support/Game.h"

namespace screen {
namespace {

struct Effects : testing::Test, support::Game {
    platform::Stage& stage = main().stage();
    platform::Clip& holder =
        stage.root().add<platform::Clip>(stage, "screen/GameScene").clip("section_outer");
    platform::Clip& overlay = holder.clip("overlay");
    StoryPicture picture{holder};
};

TEST_F(Effects, EachPlaysByItselfOneFrameLateAndRestsOnItsLastFrame) {
    const struct {
        const char* line;
        const char* effect;
        int last;
    } cases[] = {{"street | think", "Thinking", 10}, {"street | focus", "Rush", 11},
                 {"sparkle", "Glitter", 14},         {"still3", "Embrace", 15},
                 {"still8", "FirstMeeting", 6},      {"still18", "EndingEntry", 117}};
    for (const auto& [line, name, last] : cases) {
        picture.show(line);
        ASSERT_EQ(overlay.children().size(), 1u) << line;
        const platform::Clip& effect = overlay.clip(name);
        EXPECT_FALSE(effect.visible()) << line;
        // Five steps more than the effect needs, so one that looped or ran on would be caught off
        // its last frame.
        step(last + 5);
        EXPECT_TRUE(effect.visible()) << line;
        EXPECT_EQ(effect.currentFrame(), last) << line;
    }
}

// Repeating the same line leaves Flash finished and hidden, while changing ore to kano fires it
// again. Thinking is named in both, so it stays on frame 10 instead of starting over.
TEST_F(Effects, ANewPictureReplaysAOneShotButNotAnEffectThatStays) {
    picture.show("street | ore | shock | think");
    step(20);
    picture.show("street | ore | shock | think");
    EXPECT_FALSE(overlay.clip("Flash").visible());
    picture.show("street | kano | shock | think");
    EXPECT_TRUE(overlay.clip("Flash").visible());
    EXPECT_EQ(overlay.clip("Thinking").currentFrame(), 10);
}

} // namespace
} // namespace screen
