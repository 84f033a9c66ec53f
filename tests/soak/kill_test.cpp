#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "engine/StoryData.h"
#include "support/TempFolder.h"

// The real program on a real disk, killed without warning.
namespace {

using namespace engine;
using Lines = std::vector<std::string>;
using Seconds = std::chrono::duration<double>;

// What `timeout` answers when the time was up, in its several versions.
constexpr int kTimedOut = 124;
constexpr int kKilled = 137;

// A branch for every choice, as autoplay's arguments, so that each launch takes the same road. It keeps clear
// of the bad ends, from which the same branches would lead to the same bad end for good.
std::string randomRoad(std::mt19937& random) {
    std::string arguments;
    for (const SectionScript* section : story::kSections) {
        std::vector<int> branches;
        for (int branch = 0; branch < std::ssize(section->next); ++branch) {
            if (section->next[branch] < 0) continue;
            const SectionScript& next = *findSectionScript(section->next[branch]);
            if (!next.badEndFlg && !next.badEndRootFlg) branches.push_back(branch);
        }
        if (branches.empty()) continue;
        arguments += " " + std::to_string(section->sectionNo) + "=" +
                     std::to_string(branches[random() % branches.size()]);
    }
    return arguments;
}

// What autoplay prints until it ends, or is killed after that long.
Lines launch(const support::TempFolder& saves, const std::string& road, Seconds life) {
    const std::string command = "exec timeout --foreground --signal=KILL " + std::to_string(life.count()) +
                                " '" AUTOPLAY "' '" + saves.path() + "'" + road;
    FILE* output = popen(command.c_str(), "r");
    Lines lines;
    for (char line[80]; std::fgets(line, sizeof line, output);) lines.emplace_back(line);
    const int status = pclose(output);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    EXPECT_THAT(code, testing::AnyOf(EXIT_SUCCESS, kTimedOut, kKilled)) << road;
    return lines;
}

bool isEnding(const std::string& line) {
    return line.starts_with("ending");
}

bool isSavePoint(const std::string& line) {
    if (isEnding(line)) return false;
    const SectionScript& section = *findSectionScript(std::stoi(line.substr(line.find(' '))));
    return std::ranges::none_of(section.pages, [](const Page& page) {
        return page.selectType == Page::SELECT_TYPE_LIMITQ || page.selectType == Page::SELECT_TYPE_ITEM;
    });
}

// The play that is killed some ten times must add up to the play that is not, down to the final gauges.
TEST(Kills, EachLaunchContinuesFromTheLastSavePoint) {
    constexpr Seconds kUndisturbed{240};
    constexpr double kLongestLife = 0.25; // Of the time that a whole play takes.
    std::mt19937 random(GTEST_FLAG_GET(random_seed));
    const std::string road = randomRoad(random);
    const auto start = std::chrono::steady_clock::now();
    const Lines whole = launch(support::TempFolder(), road, kUndisturbed);
    const Seconds wholeTime = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(!whole.empty() && isEnding(whole.back()));

    const support::TempFolder saves;
    auto reached = whole.begin(); // The last line that a launch has printed.
    int kills = 0;
    for (;; ++kills) {
        // The first kills come early, to strike while the stores are being created.
        const double longest = kLongestLife * (kills + 1) / 5;
        const Lines lines =
            launch(saves, road, wholeTime * std::uniform_real_distribution(1e-3, longest)(random));
        if (lines.empty()) continue;

        auto saved = reached;
        while (!isSavePoint(*saved)) --saved;
        // A kill can fall between a save point and its line.
        const auto resumed = lines.front() == reached[1] && isSavePoint(reached[1]) ? reached + 1 : saved;
        const auto count = std::min(std::ssize(lines), whole.end() - resumed);
        ASSERT_EQ(lines, Lines(resumed, resumed + count)) << "after " << kills << " kills";
        reached = resumed + count - 1;
        if (isEnding(*reached)) break;
    }
    std::printf("kills %d\n", kills);
}

} // namespace
