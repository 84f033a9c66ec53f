/*
 * Plays one section page by page. _start runs a special section's hooks around the first page and
 * toNext steps through the rest; both go through loadPage, which turns the page's fields into
 * calls on the game scene. getNextSectionNo then turns the chosen branch into a section number.
 * The position nowPageNo is shared by all of this and by the look-ahead that gathers pictures. The
 * text getters read just the script, so they work without a scene.
 */
#include "engine/Section.h"

#include <algorithm>

#include "app/Main.h"
#include "engine/GameScene.h"
#include "engine/Mono.h"

namespace engine {
namespace {

constexpr int kBranchLampPages = 5;
constexpr std::size_t kPicturesAhead = 3;
constexpr double kMusicFadeSeconds = 1;

} // namespace

// endNo is copied out of the script because a section with rules of its own may change it. The
// script is held by reference and has to outlive the section.
Section::Section(const SectionScript& script, app::Main& main, GameScene* gameScene)
    : main(main), gameScene(gameScene), endNo(script.endNo), script_(script) {}

void Section::_start() {
    if (started()) return;
    // Set before the first page loads: that page may remove the section, and a later assignment
    // would bring it back to Running.
    state_ = State::Running;
    beforeStart();
    loadPage(nowPageNo);
    afterStart();
}

bool Section::toNext() {
    if (pagesLeft() == 0) return false;
    loadPage(nowPageNo + 1);
    return true;
}

// The branch is asked for even while pages are left, so an override of chooseBranch runs on such
// calls too. On the last page, with next = {609, 610}, branch 1 gives 610 and branch 2 gives -1.
int Section::getNextSectionNo() {
    const int branch = chooseBranch();
    return pagesLeft() == 0 && branch >= 0 && branch < std::ssize(script_.next) ? script_.next[branch] : -1;
}

bool Section::isATTime() const {
    return std::ranges::any_of(script_.pages, [](const Page& page) {
        return page.selectType == Page::SELECT_TYPE_LIMITQ || page.selectType == Page::SELECT_TYPE_ITEM;
    });
}

int Section::getSelectPageNo() const {
    const auto found = std::ranges::find_if(
        script_.pages, [](const Page& page) { return page.selectType != Page::SELECT_TYPE_NONE; });
    return found == script_.pages.end() ? -1 : static_cast<int>(found - script_.pages.begin());
}

std::vector<std::string> Section::getTextArray() const {
    std::vector<std::string> texts;
    for (const Page& page : script_.pages) {
        const Page::ChoiceTexts& choices = page.tpTextVector;
        if (choices[0].empty()) {
            texts.emplace_back(page.serifText);
        } else {
            // The title "Reply?" with the choices "Yes" and "No" becomes "TURNING POINT:Reply?", a
            // line break and "[Yes][No]". The page's serifText is left out.
            texts.push_back("TURNING POINT:" + std::string(page.tpTitle) + "\n[" + std::string(choices[0]) +
                            "][" + std::string(choices[1]) + "]");
        }
    }
    return texts;
}

// Blank names are kept, so entry i belongs to entry i of getTextArray.
std::vector<std::string> Section::getSerifCharaArray() const {
    std::vector<std::string> speakers;
    for (const Page& page : script_.pages) speakers.emplace_back(page.serifCharaName);
    return speakers;
}

// The scripts are written against the order of these steps.
void Section::loadPage(int pageNo) {
    gameScene->closeAllCtrl();
    nowPageNo = pageNo;
    const Page& shown = page();
    gameScene->openTapField();
    present(shown);
    drivePhone(shown);
    if (shown.itemNo_get > ItemPro::ITEM_NONE) gameScene->openItemGetPop(shown.itemNo_get);
    if (shown.itemNo_use > ItemPro::ITEM_NONE) gameScene->useItem(shown.itemNo_use);
    offerChoice(shown);
    // An item question without its evidence has answered itself, and the next section is on show.
    if (state_ == State::Removed) return;

    if (shown.clearCharaPNo > 0) gameScene->clearYokokuCharaP(shown.clearCharaPNo);
    updateBranchLamp();
    if (shown.infobarCloseFlg) gameScene->closeInfoBar();
    if (shown.fakeLoadFlg) gameScene->openFakeLoadPop();
}

void Section::present(const Page& page) {
    showPicture();
    // A still's number is 1 higher than its place in the save: still 1 is saved as 0. This stays
    // out of showPicture, which must not unlock anything.
    if (page.still > 0) main.saveStillClear(page.still - 1);
    if (page.sleepTime > 0) gameScene->startSleep(page.sleepTime);
    if (page.zoomFlg) gameScene->startZoomUp(page.zoomPosX, page.zoomPosY, page.zoomTime, page.zoomScale);
    if (!page.sePlayName.empty()) main.seMaster.playSound(page.sePlayName, page.seLoopFlg, page.seSingleMode);
    if (!page.seStopName.empty()) main.seMaster.stopSound(page.seStopName);
    if (!page.serifText.empty()) gameScene->openSerifBoard(page.serifCharaName, page.serifText);
    // Track 0 is a real request here, so a page that leaves the music alone needs a negative
    // number.
    if (page.bgmNo >= 0) {
        const double fade = page.bgmFadeFlg ? kMusicFadeSeconds : 0;
        main.bgmMaster.setMainSound(page.bgmNo, fade, fade);
    }
    if (page.vibFlg) gameScene->startVibration(page.vibLevel, page.vibTime);
    if (page.fadeFlg) gameScene->openBlackFade();
}

void Section::drivePhone(const Page& page) {
    if (page.zavoToTalk) gameScene->phone_toTalk(page.zavoCharaNo);
    if (page.zavoToList) gameScene->phone_toList();
    if (page.zavoToPhone) gameScene->phone_toPhone(page.zavoCharaNo);
    if (!page.zavoSerif.empty()) gameScene->phone_addTalk(page.zavoCharaNo, page.zavoOreFlg, page.zavoSerif);
    if (page.zavoPhoneStat != -1) {
        gameScene->setPhoneStat(page.zavoPhoneStat, page.zavoCharaNo, page.zavoPhone_oreActionFlg);
    }
    if (page.zavoKidokuFlg) gameScene->phone_kidoku(page.zavoKidokuCharaNo);
    if (page.zavoOpenFlg) gameScene->openPhone();
    if (page.zavoCloseFlg) gameScene->closePhone();
    if (page.zavoSSFlg) gameScene->phone_ss();
}

void Section::offerChoice(const Page& page) {
    switch (page.selectType) {
        case Page::SELECT_TYPE_QUESTION: return gameScene->openSelectPop(page.questionNo);
        case Page::SELECT_TYPE_LIMITQ: return gameScene->openLimitQPop(page.questionNo);
        case Page::SELECT_TYPE_TP: return gameScene->openTpPop(page.tpTitle, page.tpTextVector);
        case Page::SELECT_TYPE_ITEM: return gameScene->openItemPop(page.itemQNo);
    }
}

// With 12 pages the lamp can light from index 7, where 4 pages are left. The choice may lie
// anywhere in the section, so passing it does not put the lamp out.
void Section::updateBranchLamp() {
    if (script_.next.size() >= 2 && pagesLeft() < kBranchLampPages && getSelectPageNo() >= 0) {
        gameScene->onInfoBunkiLamp();
    } else {
        gameScene->offInfoBunkiLamp();
    }
}

void Section::showPicture() {
    gameScene->setPicture(pictureOf(page()), comingPictures());
}

// The next few pictures of this section and, as it nears its end, the first of each road that leads on.
std::vector<std::string> Section::comingPictures() const {
    std::vector<std::string> pictures;
    // wanted is a copy, so each call has its own allowance, and pages skipped as repeats do not
    // use it up.
    const auto gather = [&](std::span<const Page> pages, std::size_t wanted) {
        for (const Page& coming : pages) {
            if (wanted == 0) break;
            std::string picture = pictureOf(coming);
            if (coming.picture == page().picture || std::ranges::count(pictures, picture) > 0) continue;
            pictures.push_back(std::move(picture));
            --wanted;
        }
    };
    gather(script_.pages.subspan(nowPageNo + 1), kPicturesAhead);

    const std::size_t room = kPicturesAhead - pictures.size();
    if (room == 0) return pictures;
    // A single road gets all the room left; with several, each gets one picture. Two pictures
    // already gathered and three roads can thus make five. A non-negative number in next must name
    // a section that exists, as its pages are read straight away.
    for (const int sectionNo : script_.next) {
        if (sectionNo >= 0) gather(findSectionScript(sectionNo)->pages, script_.next.size() == 1 ? room : 1);
    }
    return pictures;
}

std::string Section::pictureOf(const Page& page) const {
    std::string picture(page.picture);
    MONO_KanoPhone.reload(picture, main.flagManager);
    return picture;
}

} // namespace engine
