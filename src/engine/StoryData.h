#pragma once

#include <span>
#include <string_view>

#include "engine/Page.h"

// The story as the build compiles it from story/ (docs/scripts.md): constant data and nothing else.
namespace engine {

// A section's pages, and what follows the last of them.
struct SectionScript {
    int sectionNo = 0;
    std::span<const Page> pages;
    std::span<const int> next; // The following section for each branch index.
    bool chapEndFlg = false;
    bool badEndFlg = false;
    int badEndContinueSectionNo = -1;
    bool badEndRootFlg = false;
    bool endFlg = false;
    int endNo = -1;
};

// One of a chapter's question tables, in the text form that QuestionTable reads.
struct TableText {
    std::string_view name;
    std::string_view text;
};

struct ItemText {
    std::string_view name;
    std::string_view description;
};

// What the backlog calls the chapter or route that a section begins.
struct Heading {
    int sectionNo;
    std::string_view title;
};

namespace story {

extern const std::span<const SectionScript* const> kSections; // In order of their numbers.
extern const std::span<const TableText> kQuestionTables;
extern const std::span<const ItemText> kItems; // By item id.
extern const std::span<const std::string_view> kEndingTitles;
extern const std::span<const std::string_view> kBadEndTitles;
extern const std::span<const Heading> kHeadings;

} // namespace story

// Null for a number that no section has.
const SectionScript* findSectionScript(int sectionNo);

} // namespace engine
