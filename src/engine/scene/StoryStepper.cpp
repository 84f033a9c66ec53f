/*
 * Decides what follows the present page and carries it out. toNext asks the running section for a
 * next section number; if there is one, enterSection loads, starts and records it, otherwise the
 * section turns its own page, and when it has none left finishSection picks the ending, the bad
 * end, the chapter's close or the next number. A replay takes its sections from a list and records
 * no progress. Replaced sections are kept in retired_ until dropRetiredSections.
 */
#include "engine/scene/StoryStepper.h"

#include <algorithm>

#include "app/Main.h"
#include "engine/GameScene.h"

namespace engine {
namespace {

constexpr int kBothGaugesSection = 223;
constexpr int kBothThreadsSection = 300;
constexpr int kSundaySection = 1202;
constexpr int kBranchSection = 1300;

// Both ends belong to the range.
struct DayRange {
    int first;
    int last;
    int dayNo; // 0 shows no date.
};

constexpr DayRange kFinalDays[] = {
    {600, 607, 6},   {608, 608, 0},   {609, 620, 6},   {700, 704, 0},   {800, 801, 6},   {900, 900, 0},
    {1000, 1003, 6}, {1100, 1101, 0}, {1200, 1201, 0}, {1202, 1206, 7}, {1207, 1207, 0}, {1300, 1300, 6},
};

} // namespace

void StoryStepper::toNext() {
    // Once a card has set finished_, further taps or timers change nothing here.
    if (!section || finished_ || scene_.isStoryHeld() || main_.sceneChanger.isLeaving()) return;
    scene_.resetZoom();

    int next = section->getNextSectionNo();
    // In a replay the section only tells that another follows; which one comes from the replay's
    // list. The counter is raised before use, so the first advance reads entry 1.
    if (next >= 0 && scene_.replaying()) next = EndPro::getSectionNo(main_.playEndNo, ++playEndCntSct);
    // Has to come before enterSection, which asks isInATChain when it decides on the progress map.
    scene_.followATChain(*section);

    if (next >= 0) {
        enterSection(next);
    } else if (!section->toNext()) {
        finishSection();
    }
}

void StoryStepper::enterSection(int sectionNo) {
    if (!loadSection(sectionNo)) return;
    section->_start();
    if (!section->isATTime() && !section->isBadEndRoot() && !scene_.isInATChain()) scene_.openMap2Pop();
    recordStep(!section->isATTime());
}

bool StoryStepper::loadSection(int sectionNo) {
    // Created before anything is torn down, so an unknown number leaves the running section and
    // its screen untouched.
    std::unique_ptr<Section> next = Section::create(sectionNo, main_, &scene_);
    if (!next) return false;
    scene_.closeAllCtrl();
    if (section) {
        section->_remove();
        // The call that led here may have come from this very section, so deleting it now would
        // destroy an object whose method is still running.
        retired_.push_back(std::move(section));
    }
    section = std::move(next);
    main_.sectionNo = sectionNo;
    section->showPicture();
    main_.saveSecInFlg(sectionNo);
    applySectionSetup(sectionNo);
    return true;
}

void StoryStepper::applySectionSetup(int sectionNo) {
    if (sectionNo == kBothGaugesSection) main_.changeGaugeMode(app::Main::CHARA_NUM);
    if (sectionNo == kBothThreadsSection) main_.changeSmaphoMode(app::Main::CHARA_NUM);
    // Earlier chapters get no day from here, and the branch section is left out although the table
    // has a day for it.
    if (main_.chapterNo < kFinalChapter || sectionNo == kBranchSection) return;
    if (sectionNo == kSundaySection) {
        scene_.openDayStartPop(getDayNo(sectionNo));
    } else {
        scene_.openInfoBar(getDayNo(sectionNo));
    }
}

void StoryStepper::finishSection() {
    // Set before any card opens. It stays false when the story simply goes on to the next number.
    finished_ = section->isEnd() || section->isBadEnd() || section->isChapterEnd();
    if (section->isEnd()) return reachEnding();
    if (section->isBadEnd()) return reachBadEnd();
    if (section->isChapterEnd()) return finishChapter();

    // A section that names no way on is followed by the one numbered above it.
    if (!loadSection(main_.sectionNo + 1)) return;
    section->_start();
    recordStep(!section->isATTime());
}

void StoryStepper::reachEnding() {
    scene_.openEndingPop(section->getEndNo());
    // The first answer only says that the mark is new; the second, that it is on disk.
    if (!scene_.replaying() && main_.saveEndClear(section->getEndNo()) && main_.so_main.flush()) {
        scene_.playSavingBadge();
    }
}

void StoryStepper::reachBadEnd() {
    const int badEndNo = EndPro::getBadEndNo(main_.sectionNo);
    scene_.openHappyEndPop(badEndNo);
    if (!scene_.replaying()) main_.saveBadEndClear(badEndNo);
}

void StoryStepper::finishChapter() {
    // Main already names the first section of the new chapter when recordStep saves. With
    // chapterNo at 2, it becomes 3 and the section is the one for (3, 0). The old section stays
    // loaded behind the card.
    main_.sectionNo = SectionPro::getSectionNo(++main_.chapterNo, 0);
    if (scene_.replaying()) return;
    recordStep(true);
    scene_.openContinuePop();
}

void StoryStepper::recordStep(bool savePoint) {
    if (scene_.replaying()) return;
    // Steps are counted even where nothing is saved. From sequenceNo 7, an AT section makes it 8
    // and blanks entry 8; the ordinary section after it saves as step 9.
    const int step = ++main_.sequenceNo;
    if (savePoint) {
        if (main_.savePlayData(step)) scene_.playSavingBadge();
    } else if (step < std::ssize(main_.sequenceArray)) {
        main_.sequenceArray[step] = -1; // It may hold a section of a road that a jump has abandoned.
    }
}

int StoryStepper::getSeqNo(int sectionNo) const {
    const auto found = std::ranges::find(main_.sequenceArray, sectionNo);
    return found == main_.sequenceArray.end() ? -1 : static_cast<int>(found - main_.sequenceArray.begin());
}

int StoryStepper::getDayNo(int sectionNo) {
    // For example, 605 gives 6, 1204 gives 7 and 1200 gives 0. A number in a gap, such as 650,
    // gives -1, which openInfoBar takes as keeping the day on show.
    for (const DayRange& range : kFinalDays) {
        if (sectionNo >= range.first && sectionNo <= range.last) return range.dayNo;
    }
    return -1;
}

} // namespace engine
