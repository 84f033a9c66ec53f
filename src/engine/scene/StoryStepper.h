#pragma once

#include <memory>
#include <vector>

#include "engine/Section.h"
#include "engine/SectionPro.h"
#include "engine/scene/ScenePart.h"

namespace engine {

// Moves the story on. Every advance, whether a tap, a timer, the fade or a dialog causes it, goes through
// toNext: to the next page, to the next section, which is a save point, or to the card that ends a chapter or
// the story.
class StoryStepper : ScenePart {
public:
    using ScenePart::ScenePart;

    static constexpr int kFinalChapter = SectionPro::kFinalChapter;

    void toNext();
    // Makes it the running section without starting it. An unknown number changes nothing and gives false.
    bool loadSection(int sectionNo);
    // The first step of the history that holds the section, or -1.
    int getSeqNo(int sectionNo) const;
    // The day that the top bar shows for a section of the final chapter; -1 for any other.
    static int getDayNo(int sectionNo);

    std::unique_ptr<Section> section; // Null until the scene has loaded its first.

protected:
    // Call only while no section is at work.
    void dropRetiredSections() { retired_.clear(); }

private:
    void enterSection(int sectionNo);
    void applySectionSetup(int sectionNo);
    void finishSection();
    void reachEnding();
    void reachBadEnd();
    void finishChapter();
    void recordStep(bool savePoint);

    std::vector<std::unique_ptr<Section>> retired_; // A section may be replaced from inside its own call.
    int playEndCntSct = 0;                          // The place in the replay's list of sections.
    bool finished_ = false;                         // A card has ended the chapter or the story.
};

} // namespace engine
