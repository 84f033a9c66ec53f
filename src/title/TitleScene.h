#pragma once

#include "title/TitleDialogs.h"

namespace title {

// The title. It is built afresh at every entry and plays the opening movie, whose last frames bring in the
// menu button by button and open whichever prompts are due.
class TitleScene : public TitleDialogs {
public:
    enum class Movie { kWaiting, kSkippable, kFinishing, kOver };

    explicit TitleScene(app::Main& main);

    void _start() override;
    void stopAd() override;
    void _remove() override;

    // Leaves for the replay of Main::playEndNo.
    void toGame2();
    // Leaves for a new title.
    void _restart();
    // Wipes all progress.
    void resetGameData();

    // The menu is live once the movie is over.
    Movie moviePlayFlg = Movie::kWaiting;

private:
    void fitLayout();
    void listenToMenu();
    void listenToLinks();
    void onMenuPress(std::string_view button, std::function<void()> action);
    void play_loop();
    void fadeMenu();

    void startDemoMovie();
    void skipDemoMovie();
    void endDemoMovie();
    void reveal(std::string_view button);
    void openMenu3();
    void openEndingPrompts();
    bool hasCollection() const;

    void continueGame();
    void toGame();
    void onLineButton();

    platform::Clip& demo_mc = clip("demo_mc");
    const int FRAME_SKIP = demo_mc.frameOf("FRAME_SKIP");
    const platform::Clip* linePop = nullptr; // From its first use on.
    bool linePressed_ = false;
    platform::Connection frames_;
};

} // namespace title
