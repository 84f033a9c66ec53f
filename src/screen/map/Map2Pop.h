#pragma once

#include "dialogs/PopUp.h"

namespace engine {
class GameScene;
}

namespace screen {

class MapChart;

// The interlude after an answer: the chapter's chart glides from the section of the answer to the section
// that it led to. A retry after a bad end uses it to show the way back.
class Map2Pop : public dialogs::PopUp {
public:
    enum Mode { kNormal, kTutorial, kRetry };

    Map2Pop(app::Main& main, engine::GameScene& scene);

    void _init() override;
    // Arms it with the section that the glide starts from.
    void _set1(int chapterNo, int sectionNo);
    // Names the section that the glide ends on.
    void _set2(int sectionNo, Mode mode = kNormal);
    bool isOpenable() const { return openableFlg; }
    // Does nothing unless it is armed, and disarms it.
    void _open() override;
    void _close() override;
    void play_loop() override;

protected:
    void call_opened() override;

private:
    enum class Move { Idle, FadeOut, Glide, FadeIn, Finish };

    void start(Move move);
    void fadeOut();
    void glide();
    void fadeIn();
    void finish();
    void placeMarker(int sectionNo);
    // Where the chart must stand for one of its children to lie on the focus row, with the chart centred.
    platform::Point focusOn(const platform::Node& node) const;

    engine::GameScene& scene;
    MapChart* chart_ = nullptr;
    bool openableFlg = false;
    int nextSctNo = 0;
    Mode modeFlg = kNormal;
    Move moveStat = Move::Idle;
    int moveCnt = 0;
    platform::Point target_;
};

} // namespace screen
