#include <deque>
#include <set>

#include "engine/Play.h"

namespace {

using namespace engine;
using support::Play;

// What decides where the story can still go, on entering a section.
struct Position {
    int chapterNo = 0;
    int sectionNo = 0;
    std::array<int, 2> gauges = app::Main::GAUGE_DEFAULT_ARRAY;
    std::array<int, 2> pending{};
    int badEnds = 0; // One bit for each that was met.
    bool stayedTheNight = false;
    auto operator<=>(const Position&) const = default;
};

struct Route {
    Position at;
    Play::Branches branches;
};

// The routes that lead on from a route's section, by the scripts and the question tables. Section 1 leads to
// the same gauges by either of its roads.
std::vector<Route> onwards(Route route, QuestionTable& table) {
    Position& at = route.at;
    const SectionScript& script = *findSectionScript(at.sectionNo);
    const Page* choice = nullptr;
    for (const Page& page : script.pages) {
        if (page.selectType != Page::SELECT_TYPE_NONE) choice = &page;
        for (int woman = 0; woman < 2 && page.clearCharaPNo > 0; ++woman) {
            at.gauges[woman] = std::clamp(at.gauges[woman] + std::exchange(at.pending[woman], 0), 0, 100);
        }
    }
    if (!choice) {
        if (script.badEndFlg) at.badEnds |= 1 << EndPro::getBadEndNo(at.sectionNo);
        if (at.sectionNo == 35) at.stayedTheNight = true;
        at.sectionNo = script.badEndFlg    ? script.badEndContinueSectionNo
                       : script.chapEndFlg ? SectionPro::getSectionNo(++at.chapterNo, 0)
                                           : script.next[at.sectionNo == 100 && at.stayedTheNight];
        return {route};
    }

    std::vector<Route> routes;
    for (int branch = 0; branch < std::ssize(script.next); ++branch) {
        if (script.next[branch] < 0) continue;
        Route& next = routes.emplace_back(route);
        next.branches.emplace_back(at.sectionNo, branch);
        next.at.sectionNo = script.next[branch];
        if (choice->selectType != Page::SELECT_TYPE_QUESTION) continue;
        next.at.pending[0] += table.getKanoPArray(at.chapterNo, choice->questionNo)->at(branch);
        next.at.pending[1] += table.getGalPArray(at.chapterNo, choice->questionNo)->at(branch);
    }
    return routes;
}

// The shortest way from a new game to the last chapter that arrives with gauges in those ranges, by way of
// every bad end or of none. Searching for it lets the writers change the points without changing this test.
std::optional<Play::Branches> findRoute(std::pair<int, int> kano, std::pair<int, int> gal, bool byBadEnds) {
    constexpr int kAllBadEnds = (1 << EndPro::BADEND_NUM) - 1;
    const auto within = [](int value, std::pair<int, int> range) {
        return value >= range.first && value <= range.second;
    };
    QuestionTable table;
    std::set<Position> seen;
    for (std::deque<Route> open(1); !open.empty(); open.pop_front()) {
        const Position at = open.front().at;
        // Chapter n holds bad end n.
        const int due = byBadEnds ? ((1 << at.chapterNo) - 1) & kAllBadEnds : 0;
        if ((byBadEnds ? at.badEnds & due : at.badEnds) != due || !seen.insert(at).second) continue;
        if (at.chapterNo < GameScene::kFinalChapter) {
            std::ranges::move(onwards(open.front(), table), std::back_inserter(open));
        } else if (within(at.gauges[0], kano) && within(at.gauges[1], gal)) {
            return open.front().branches;
        }
    }
    return std::nullopt;
}

struct Ending {
    int number;
    std::pair<int, int> kano;
    std::pair<int, int> gal;
    bool needsEvidence = false;
};

class Endings : public support::PlayTest, public testing::WithParamInterface<Ending> {};

TEST_P(Endings, IsReachedFromAnEmptySaveByTapsAlone) {
    const Ending& ending = GetParam();
    std::optional<Branches> route = findRoute(ending.kano, ending.gal, ending.needsEvidence);
    ASSERT_TRUE(route) << "no answers lead to these gauges";
    for (int question = 601; question <= 605; ++question) route->emplace_back(question, 0);
    choose(*route);
    EXPECT_EQ(playToEnding(), ending.number);

    relaunch();
    EXPECT_EQ(main().endClearFlg[ending.number], 1);
    EXPECT_THAT(main().badEndClearFlg, testing::Each(int{ending.needsEvidence}));
}

INSTANTIATE_TEST_SUITE_P(Story, Endings,
                         testing::Values(Ending{0, {0, 49}, {10, 100}}, Ending{1, {0, 49}, {0, 79}, true},
                                         Ending{2, {0, 49}, {80, 100}, true}, Ending{3, {0, 49}, {0, 9}},
                                         Ending{4, {50, 100}, {0, 99}}, Ending{5, {50, 100}, {100, 100}}),
                         [](const auto& test) { return "Ending" + std::to_string(test.param.number); });

} // namespace
