#include <deque>
#include <set>

#include "engine/Play.h"

namespace {

using namespace engine;
using support::Play;
using Step = std::pair<int, int>; // From one section to the next.

// What a day takes over from those before it, as far as that decides its roads.
struct Past {
    int flags = 0; // Of the prologue's answer and of Monday night.
    app::Main::Gauges gauges = app::Main::GAUGE_DEFAULT_ARRAY;
    int evidence = 0; // For how many of the item questions, from the first on.
};

std::vector<Past> pastsOf(int chapterNo) {
    if (chapterNo == 1 || chapterNo == 2) return {{0}, {1}};
    if (chapterNo < GameScene::kFinalChapter) return {{}};
    std::vector<Past> pasts{{0, {50, 99}}, {0, {50, 100}}, {0, {49, 9}}, {0, {49, 80}, 5}};
    for (int evidence = 1; evidence <= 5; ++evidence) pasts.push_back({0, {49, 10}, evidence});
    return pasts;
}

// The sections that a play of the day enters, up to the card that ends it.
std::vector<int> playDay(int chapterNo, const Past& past, const Play::Branches& branches) {
    Play play;
    app::Main& main = play.main();
    main.gaugePoint = past.gauges;
    for (const int section : {0, 35})
        main.flagManager.setObjStat(FlagManager::sectionKey(section), past.flags);
    main.itemManager.addItem(ItemPro::ITEM_SCHEDULE); // Something wrong to present.
    for (int held = 0; held < past.evidence; ++held)
        main.itemManager.addItem(ItemPro::getEvidenceFor(601 + held));

    GameScene& scene = play.startAt(SectionPro::getSectionNo(chapterNo, 0));
    play.choose(branches);
    play.playUntil([&] { return scene.continue_pop || scene.happyEnd_pop || scene.ending_pop; });
    std::vector<int> sections;
    for (const std::string& event : play.events) {
        if (event.starts_with("section")) sections.push_back(std::stoi(event.substr(event.find(' '))));
    }
    return sections;
}

// The branches that the player can take in a section, each with the section that it leads to.
std::vector<std::pair<int, int>> choicesIn(int sectionNo) {
    constexpr int kEvidenceMissing = 2;
    const SectionScript& script = *findSectionScript(sectionNo);
    const auto choice = std::ranges::find_if(
        script.pages, [](const Page& page) { return page.selectType != Page::SELECT_TYPE_NONE; });
    std::vector<std::pair<int, int>> choices;
    for (int branch = 0; choice != script.pages.end() && branch < std::ssize(script.next); ++branch) {
        if (choice->selectType == Page::SELECT_TYPE_ITEM && branch == kEvidenceMissing) continue;
        if (script.next[branch] >= 0) choices.emplace_back(branch, script.next[branch]);
    }
    return choices;
}

// Plays the day again and again, each time as far as a choice with a branch that is still untried.
void explore(int chapterNo, const Past& past, std::set<Step>& taken) {
    std::set<Step> planned;
    for (std::deque<Play::Branches> plans(1); !plans.empty(); plans.pop_front()) {
        const std::vector<int> sections = playDay(chapterNo, past, plans.front());
        Play::Branches soFar;
        for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
            const int from = sections[i];
            taken.emplace(from, sections[i + 1]);
            planned.emplace(from, sections[i + 1]);
            const Play::Branches before = soFar;
            for (const auto& [branch, to] : choicesIn(from)) {
                if (to == sections[i + 1]) soFar.emplace_back(from, branch);
                if (planned.emplace(from, to).second) plans.emplace_back(before).emplace_back(from, branch);
            }
        }
    }
}

class Branches : public testing::TestWithParam<int> {};

TEST_P(Branches, AreAllTakenByTapsAlone) {
    const int chapterNo = GetParam();
    std::set<Step> taken;
    for (const Past& past : pastsOf(chapterNo)) explore(chapterNo, past, taken);

    std::set<Step> all;
    const int lastList = chapterNo == GameScene::kFinalChapter ? SectionPro::CHAPTER_NUM - 1 : chapterNo;
    for (int list = chapterNo; list <= lastList; ++list) {
        for (const int from : SectionPro::chapSctArray[list]) {
            if (from == SectionPro::kEmptyPosition) continue;
            for (const int to : findSectionScript(from)->next) {
                if (to >= 0) all.emplace(from, to);
            }
        }
    }
    EXPECT_THAT(taken, testing::ContainerEq(all));
}

INSTANTIATE_TEST_SUITE_P(Story, Branches, testing::Range(0, GameScene::kFinalChapter + 1),
                         [](const auto& test) { return "Chapter" + std::to_string(test.param); });

} // namespace
