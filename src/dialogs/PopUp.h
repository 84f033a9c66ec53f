#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Clip.h"

namespace app {
class Main;
}

namespace dialogs {

// The base of every dialog: a clip that opens and closes over a number of frames and is parked off the stage
// while closed. Until it is closed again, no press reaches what lies beneath it, whatever its artwork covers;
// one that has told its scene all it had to by the time it starts closing lets go sooner (letGoAsItCloses).
//
// Its scene builds it once, calls _init, then play_loop on every frame, and _remove at the end. A dialog does
// not close itself: it asks its scene, which calls _close.
class PopUp : public platform::Clip {
public:
    enum FadeType { FADE_TYPE_ALL, FADE_TYPE_OPEN, FADE_TYPE_CLOSE, FADE_TYPE_CANCEL };
    enum Stat { STAT_CLOSED, STAT_OPENING, STAT_OPENED, STAT_CLOSING };

    // `symbol` is its clip file, such as "dialogs/MenuPop".
    PopUp(app::Main& main, const std::string& symbol, double openSec = 1, double closeSec = 1,
          FadeType fadeType = FADE_TYPE_ALL, int posX = 0, int posY = 0);

    virtual void _init() {}
    // Detaches what onTap, onTapWhileOpen and onPointer attached.
    virtual void _remove();
    virtual void _open();
    virtual void _close();
    virtual void play_loop();
    // Opening or open.
    virtual bool _isActive() const { return stat == STAT_OPENING || stat == STAT_OPENED; }
    bool isOpened() const { return stat == STAT_OPENED; }
    bool isClosed() const { return stat == STAT_CLOSED; }
    // Whether the story must wait for it before it takes a tap.
    bool holdsTheStory() const { return stat == STAT_CLOSING ? !letsGo_ : stat != STAT_CLOSED; }

    // Shows or hides the frame `waku<number>` round an ad, if its current layout has one.
    void showAdFrame(int number, bool shown);

protected:
    using Action = std::function<void()>;

    virtual void call_opened();
    virtual void call_closed();
    // As it closes, only its named parts (its bubbles, its buttons) still take a press, and the story beneath
    // takes the rest: so a second press on what was pressed does nothing, and one on the story's line counts.
    void letGoAsItCloses() { letsGo_ = true; }
    platform::Node* hitInside(platform::Point onStage, const platform::Matrix& toStage) override;

    // Each takes the path of a child, or kWholeDialog. A tap is a release that passes Main::isTap.
    static constexpr std::string_view kWholeDialog = "";
    void onTap(std::string_view path, Action action);
    void onTapWhileOpen(std::string_view path, Action action);
    void onPress(std::string_view path, Action action);
    void onPointer(std::string_view path, platform::Pointer type, platform::PointerListener listener);

    void playSound(std::string_view id);
    // Frame 1 is the layout with room for ads, frame 2 the one without.
    void showLayout();

    app::Main& main;
    Stat stat = STAT_CLOSED;

private:
    // Counts a frame of an opening or closing, and gives the part of it that is done: 1 at its end.
    double countFrame(double seconds);
    bool fadesIn() const { return fadeType == FADE_TYPE_ALL || fadeType == FADE_TYPE_OPEN; }
    bool fadesOut() const { return fadeType == FADE_TYPE_ALL || fadeType == FADE_TYPE_CLOSE; }

    double openSec;
    double closeSec;
    FadeType fadeType;
    int posX;
    int posY;
    int fadeCnt = 0;
    bool letsGo_ = false;
    std::vector<platform::Connection> listeners_;
};

} // namespace dialogs
