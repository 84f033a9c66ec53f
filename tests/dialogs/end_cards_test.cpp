/*
 * Follows the two end cards, for an ending and for a bad end, from their opening to the buttons
 * that share, retry or lead away. Looks, frame counts and shared lines are compared with expected
 * values. The last test also watches the ad, which must stop while a map covers the card.
 */
#include "dialogs/Dialogs.h"
#include "dialogs/EndingPop.h"
#include "dialogs/HappyEndPop.h"
#include "engine/EndPro.h"
#include "platform/net/Url.h"
#include "screen/map/Map2Pop.h"
#include "services/Phone.h"

namespace {

using engine::EndPro;
using testing::HasSubstr;
using EndCards = support::Dialogs;

TEST_F(EndCards, AnEndingWearsTheLookOfItsSideAndSharesItsLine) {
    auto& scene = restAt(8);
    const struct { int endNo, background, plate; } cases[] = {{4, 2, 1}, {2, 1, 2}, {5, 2, 3}, {0, 1, 3}};
    for (const auto& [endNo, background, plate] : cases) {
        scene.openEndingPop(endNo);
        const auto& card = *scene.ending_pop;
        EXPECT_EQ(card.clip("haikei").currentFrame(), background);
        EXPECT_EQ(card.clip("sub_back").currentFrame(), plate);
        EXPECT_EQ(card.child("side2_logo").visible(), background == 2);
        EXPECT_EQ(card.child("kavro_logo").visible(), background == 1);
    }
    // The last card opened, ending 0, is the one on show. Its button can be reached after 42 + 264
    // = 306 frames, and the shared line numbers the endings from 1, hence END01.
    EXPECT_EQ(framesUntil([&] { return touch(*scene.ending_pop, "tw_btn"); }), 42 + 264);
    EXPECT_THAT(host().browser.opened().back(),
                HasSubstr(platform::percentEncode("END01. " + EndPro::getEndTitle(0))));
    step(39);
    EXPECT_TRUE(touch(*scene.ending_pop, "title_btn"));
    EXPECT_TRUE(main().sceneChanger.loadingMC());
}

TEST_F(EndCards, AReplayedEndingHasNoTitleButton) {
    enter(app::Main::SCENE_GAME2);
    auto& scene = dynamic_cast<engine::GameScene&>(*main().sceneChanger.nowScene());
    scene.openEndingPop(0);
    // In the test above the title button can be pressed at 42 + 264 + 39 = 345 frames, so 400
    // leave it time to appear.
    step(400);
    EXPECT_TRUE(scene.ending_pop->child("review_btn").shown());
    EXPECT_FALSE(scene.ending_pop->child("title_btn").shown());
}

TEST_F(EndCards, ABadEndPausesItsAdUnderTheMapAndAllThroughARetry) {
    // The layout that frames its ad plays twelve frames longer; both must learn that the card is complete.
    const struct {
        bool framed;
        int adFrame;
    } layouts[] = {{false, 149}, {true, 161}};
    for (const auto& [framed, adFrame] : layouts) {
        if (framed) host().http.answer("/ad/", support::adPage());
        main().tutoFlg = 2;
        auto& scene = restAt(21);
        ASSERT_EQ(main().sinsaCheck(), framed);
        scene.openHappyEndPop(1);
        auto& card = *scene.happyEnd_pop;
        const auto adRuns = [&] { return main().ad_450_375.started(); };
        // The ad starts at 42 + 149 - 2 = 189 frames or, framed, at 201. The button follows 171
        // frames later in both layouts, as the extra twelve come before the ad.
        EXPECT_EQ(framesUntil(adRuns), 42 + adFrame - 2);
        EXPECT_EQ(framesUntil([&] { return card.child("_in.retry_btn").shown(); }), 320 - 149);
        step(10);
        touch(card, "_in.tw_btn");
        const std::string shared = "ハッピーエンド？\n02. " + EndPro::getBadEndTitle(1);
        EXPECT_THAT(host().browser.opened().back(), HasSubstr(platform::percentEncode(shared)));

        touch(card, "_in.map_btn");
        step(20);
        EXPECT_FALSE(adRuns());
        scene.closeMapPop();
        step(20);
        EXPECT_TRUE(adRuns());

        main().sequenceArray[0] = scene.section->getBadEndContinueSectionNo();
        touch(card, "_in.retry_btn");
        ASSERT_TRUE(scene.map2_pop->_isActive());
        // Looking at each frame catches an ad that comes back for a moment, which one look at the
        // end would miss.
        for (int frame = 0; frame < 20; ++frame) {
            step();
            ASSERT_FALSE(adRuns()) << frame;
        }
        settle();
    }
}

} // namespace
