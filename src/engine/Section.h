#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/StoryData.h"

namespace app {
class Main;
}

namespace engine {

class GameScene;

// One scene of the story while it is played or read: its script, the page on show and the branch chosen. It
// carries out each page as calls on the game scene. Making one costs nothing and changes nothing, so the
// backlog and the chapter map make past sections, without a scene, just to read their texts.
class Section {
public:
    // The section of that number, with the rules of its own if it has any; null if there is none.
    static std::unique_ptr<Section> create(int sectionNo, app::Main& main, GameScene* gameScene = nullptr);

    Section(const SectionScript& script, app::Main& main, GameScene* gameScene);
    virtual ~Section() = default;

    // Shows the first page. A section starts only once.
    void _start();
    // From now on it does nothing, even if it is in the middle of a page.
    void _remove() { state_ = State::Removed; }
    // Shows the next page; false on the last.
    bool toNext();
    void setSelectNo(int branch) { selectNo = branch; }
    // The section that follows; -1 before the last page, and where none does.
    int getNextSectionNo();

    int sectionNo() const { return script_.sectionNo; }
    bool started() const { return state_ != State::Waiting; }
    const Page& page() const { return script_.pages[nowPageNo]; }
    bool isChapterEnd() const { return script_.chapEndFlg; }
    bool isBadEnd() const { return script_.badEndFlg; }
    bool isBadEndRoot() const { return script_.badEndRootFlg; }
    bool isEnd() const { return endNo >= 0; }
    int getEndNo() const { return endNo; }
    int getBadEndContinueSectionNo() const { return script_.badEndContinueSectionNo; }
    // Whether it holds a timed question or an item question, and so belongs to an AT chain.
    bool isATTime() const;
    // The page that offers a choice, or -1.
    int getSelectPageNo() const;

    // One entry for each page. A turning point reads as its title and its two choices.
    std::vector<std::string> getTextArray() const;
    std::vector<std::string> getSerifCharaArray() const;

    // Puts the present page's picture on show and has the next ones prepared. It unlocks nothing.
    void showPicture();

    int nowPageNo = 0;

protected:
    // The index into the script's next sections. Asked at every advance.
    virtual int chooseBranch() { return selectNo; }
    virtual void beforeStart() {}
    virtual void afterStart() {}

    app::Main& main;
    GameScene* gameScene;
    int endNo;

private:
    enum class State { Waiting, Running, Removed };

    int pagesLeft() const { return static_cast<int>(script_.pages.size()) - 1 - nowPageNo; }
    void loadPage(int pageNo);
    void present(const Page& page);
    void drivePhone(const Page& page);
    void offerChoice(const Page& page);
    void updateBranchLamp();
    std::vector<std::string> comingPictures() const;
    std::string pictureOf(const Page& page) const;

    const SectionScript& script_;
    State state_ = State::Waiting;
    int selectNo = 0;
};

} // namespace engine
