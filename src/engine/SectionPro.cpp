/*
 * Answers which sections belong to a chapter and which can follow a section. The chapter lists are
 * spelled out here as runs of numbers, while the roads between sections come from the compiled
 * scripts.
 */
#include "engine/SectionPro.h"

#include <algorithm>

#include "engine/StoryData.h"

namespace engine {
namespace {

// A plain number converts to a run of one, so {100, 134} lists two sections and {{100, 134}} lists
// 35. kEmptyPosition goes in the same way, as a single -1, and so keeps section 508 at index 8 of
// its chapter.
struct Run {
    Run(int only) : Run(only, only) {}
    Run(int first, int last) : first(first), last(last) {}

    int first;
    int last;
};

std::vector<int> sections(std::initializer_list<Run> runs) {
    std::vector<int> numbers;
    for (const Run& run : runs) {
        for (int number = run.first; number <= run.last; ++number) numbers.push_back(number);
    }
    return numbers;
}

} // namespace

const std::array<std::vector<int>, SectionPro::CHAPTER_NUM> SectionPro::chapSctArray = {
    sections({0, 12, {23, 26}, 36}),
    sections({{1, 11}, {13, 22}, {27, 35}, {37, 39}}),
    sections({{100, 134}}),
    sections({{200, 232}}),
    sections({{300, 338}}),
    sections({{400, 445}}),
    sections({{500, 506}, kEmptyPosition, {508, 513}, kEmptyPosition, {515, 536}}),
    sections({1300, {600, 620}}),
    // Play stays in chapter 7 to the end. The other lists group the epilogues for the chapter map.
    sections({{700, 704}}),
    sections({800, 801}),
    sections({900}),
    sections({{1000, 1003}}),
    sections({1100, 1101}),
    sections({{1200, 1207}}),
    sections({1300}),
};

bool SectionPro::hasSection(int sectionNo) {
    return findSectionScript(sectionNo) != nullptr;
}

std::optional<std::span<const int>> SectionPro::getNextSecNoArray(int sectionNo) {
    const SectionScript* script = findSectionScript(sectionNo);
    if (!script) return std::nullopt;
    return script->next;
}

int SectionPro::getChapterNo(int sectionNo) {
    // Without this test an unknown number would fall through to the final chapter, as 1300 is
    // meant to.
    if (!hasSection(sectionNo)) return -1;
    for (int chapterNo = 0; chapterNo < kFinalChapter; ++chapterNo) {
        if (std::ranges::count(chapSctArray[chapterNo], sectionNo) > 0) return chapterNo;
    }
    return kFinalChapter;
}

int SectionPro::getSectionNo(int chapterNo, int indexNo) {
    // 0 is also the number of chapter 0's first section, so the result alone does not tell a
    // caller that a position is empty.
    if (chapterNo < 0 || chapterNo >= CHAPTER_NUM) return 0;
    const std::vector<int>& chapter = chapSctArray[chapterNo];
    if (indexNo < 0 || indexNo >= std::ssize(chapter) || chapter[indexNo] == kEmptyPosition) return 0;
    return chapter[indexNo];
}

} // namespace engine
