/*
 * Finds a script by binary search over kSections, so that list must stay sorted by section number.
 */
#include "engine/StoryData.h"

#include <algorithm>

namespace engine {

const SectionScript* findSectionScript(int sectionNo) {
    const auto found = std::ranges::lower_bound(story::kSections, sectionNo, {}, &SectionScript::sectionNo);
    return found != story::kSections.end() && (*found)->sectionNo == sectionNo ? *found : nullptr;
}

} // namespace engine
