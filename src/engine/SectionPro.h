#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// How the story hangs together: the sections of each chapter, and the sections that can follow each
// section.
class SectionPro {
public:
    static constexpr int CHAPTER_NUM = 15;
    static constexpr int SECTION_NUM = 1500;
    // Play stays in this chapter from the final confrontation to every ending.
    static constexpr int kFinalChapter = 7;
    // A position of a chapter's list that holds no section.
    static constexpr int kEmptyPosition = -1;

    // Each list starts with the chapter's first section.
    static const std::array<std::vector<int>, CHAPTER_NUM> chapSctArray;

    SectionPro() = delete;

    static bool hasSection(int sectionNo);
    // The next section for each branch index; nothing for a number that no section has.
    static std::optional<std::span<const int>> getNextSecNoArray(int sectionNo);
    // 0 where the chapter has no section at that position.
    static int getSectionNo(int chapterNo, int indexNo);
    // The chapter that play is in while it is at the section; -1 for a number that no section has.
    static int getChapterNo(int sectionNo);
};

} // namespace engine
