/*
 * Checks the story's fixed tables and the small stores beside them without playing the story. The
 * table tests walk the graph of sections and probe lookups outside their range. The others set
 * gauges, flags or saved lists by hand and compare what a section, the item list, the flags or a
 * picture text makes of them.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/Mono.h"
#include "engine/Section.h"
#include "support/Game.h"

namespace {

using namespace engine;
using testing::ElementsAre;

TEST(StoryTables, EveryListedSectionCanBeReachedAndEveryRoadEnds) {
    std::set<int> reached;
    // A section that ends a chapter lists no next one, so the walk needs the sections that open
    // chapters as starting points; 100, which follows 13, is one.
    std::vector<int> open = {0, 1, 100, 200, 300, 400, 500, 1300};
    while (!open.empty()) {
        const SectionScript& section = *findSectionScript(open.back());
        open.pop_back();
        // A section where roads meet is expanded once, which also ends the walk should a road lead
        // back on itself.
        if (!reached.insert(section.sectionNo).second) continue;
        EXPECT_EQ(section.next.empty(), section.chapEndFlg || section.badEndFlg || section.endFlg)
            << section.sectionNo;
        EXPECT_EQ(section.badEndFlg, EndPro::getBadEndNo(section.sectionNo) >= 0) << section.sectionNo;
        // A negative entry is a branch without a section and leads nowhere.
        std::ranges::copy_if(section.next, std::back_inserter(open), [](int next) { return next >= 0; });
    }
    std::set<int> listed;
    for (const auto& chapter : SectionPro::chapSctArray) listed.insert(chapter.begin(), chapter.end());
    listed.erase(SectionPro::kEmptyPosition);
    EXPECT_EQ(reached, listed);
}

TEST(StoryTables, LookupsOutOfRangeGiveNothing) {
    for (const auto& [chapter, position] : {std::pair{6, 7}, {6, 37}, {15, 0}, {-1, 0}, {0, -1}}) {
        EXPECT_EQ(SectionPro::getSectionNo(chapter, position), 0);
    }
    // Position 8 is filled although 7 gave nothing above, so a gap does not end a chapter's list.
    EXPECT_EQ(SectionPro::getSectionNo(6, 8), 508);
    for (const int section : {-5, 40, 1500}) EXPECT_FALSE(SectionPro::hasSection(section));
    EXPECT_EQ(EndPro::getSectionNo(2, 8), -1);
    EXPECT_EQ(EndPro::getSectionNo(6, 0), -1);
    // The joined text is empty only if each of the three lookups gave an empty string.
    EXPECT_EQ(EndPro::getEndTitle(6) + EndPro::getBadEndTitle(-1) + ItemPro::getItemName(11), "");
    EXPECT_EQ(ItemPro::getItemSetsumei(11), "まだなにもありません");
}

TEST(Section, DecidersFollowTheGaugesAndTheFlags) {
    struct Case {
        int section;
        app::Main::Gauges gauges;
        int flag; // Of sections 0 and 35.
        int next;
    };
    // Neighbouring cases stand on either side of a limit: in section 1300 a first gauge of 49
    // leads to 600 even with 99 in the second, and 50 leads to 1000 even with 0.
    const Case cases[] = {
        {1, {}, 0, 2},
        {1, {}, 2, 22},
        {100, {}, 0, 101},
        {100, {}, 1, 102},
        {1300, {49, 99}, 0, 600},
        {1300, {50, 0}, 0, 1000},
        {608, {99, 79}, 0, -1},
        {608, {0, 80}, 0, 700},
        {609, {99, 9}, 0, 800},
        {609, {0, 10}, 0, 900},
        {1003, {100, 99}, 0, 1100},
        {1003, {0, 100}, 0, 1200},
    };
    support::Game game;
    for (const Case& c : cases) {
        game.main().gaugePoint = c.gauges;
        for (const char* key : {"Section0", "Section35"}) game.main().flagManager.setObjStat(key, c.flag);
        const auto section = Section::create(c.section, game.main());
        // Moves to the last page, where the section is asked for its next one.
        section->nowPageNo = static_cast<int>(section->getTextArray().size()) - 1;
        EXPECT_EQ(section->getNextSectionNo(), c.next) << c.section;
        // A case without a next section has to give ending 1 instead; the others give no ending.
        EXPECT_EQ(section->getEndNo(), c.next < 0 ? 1 : -1) << c.section;
    }
}

TEST(ItemManager, KeepsItemsPackedAndRepairsADamagedList) {
    support::Game game;
    ItemManager items;
    app::MyFileObject& store = game.main().so_main;
    // Loading drops the zero, the unknown 99 and -4 and the repeated 1, leaving 1, 8, 2. Deleting
    // 8 closes the gap, and adding it again puts it last: 1, 2, 8, then zeros up to eleven places.
    store.data.set("itemArray", std::vector{1, 0, 8, 99, 1, -4, 2});
    items.loadItem(store);
    items.delItem(8);
    EXPECT_TRUE(items.addItem(8));
    EXPECT_FALSE(items.addItem(8) || items.addItem(0));
    EXPECT_THAT(items.getItemArray(), ElementsAre(1, 2, 8, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST(FlagManager, ReadsWhatItCanOfADamagedSnapshot) {
    support::Game game;
    FlagManager flags;
    // Set before loading and absent from the snapshot, so loading has to forget it.
    flags.setObjStat("later", 1);
    app::MyFileObject& store = game.main().so_main;
    store.data.set("dicKeyArray", std::vector<std::string>{"a", "b"});
    // One value for two keys: a gets 3, and b reads as 0.
    store.data.set("dicStatArray", std::vector{3});
    flags.loadFlag(store);
    EXPECT_EQ(flags.getObjStat("a"), 3);
    EXPECT_EQ(flags.getObjStat("b") + flags.getObjStat("later"), 0);
}

TEST(Mono, ShowsTheFrameOfItsFlagUnlessThePictureChoosesOne) {
    FlagManager flags;
    const auto shown = [&flags](std::string picture) {
        MONO_KanoPhone.reload(picture, flags);
        return picture;
    };
    EXPECT_EQ(shown("bar | second_phone"), "bar | second_phone");
    flags.setObjStat("KANO_PHONE", 1);
    EXPECT_EQ(shown("bar | second_phone | dim"), "bar | second_phone smashed | dim");
    // The flag is still 1, but a frame named in the picture wins over it.
    EXPECT_EQ(shown("bar | second_phone plain"), "bar | second_phone plain");
}

} // namespace
