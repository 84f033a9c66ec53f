#pragma once

#include <functional>
#include <optional>
#include <string>

#include "player/Plan.h"

namespace app {
class Main;
}
namespace dialogs {
class PopUp;
}
namespace engine {
class GameScene;
}

namespace title {
class TitleScene;
}

namespace autoplay {

// Plays the game from its launch to an ending, on either host. It reads the game's state to see what is on
// the screen, but acts by pointer events alone, through the real hit test. At a bad end it retries.
class Player {
public:
    Player(app::Main& main, Plan plan) : main_(main), plan_(std::move(plan)) {}

    // Call one of these after every frame: `play` to let it act, `watch` while something else does.
    void play();
    void watch();

    // The ending whose card is up.
    std::optional<int> ending() const { return ending_; }
    // The story has stood still for too long, or keeps running into bad ends.
    bool stuck() const;
    // The name of the topmost dialog, or else of the screen.
    std::string view() const;

    std::optional<int> replay; // The ending to play from the collection, in place of the saved game.
    int pace = 1;              // Frames from one action to the next.
    // Hears "section N", "bad-end N" and "ending N gauges A B".
    std::function<void(const std::string&)> onEvent = [](const std::string&) {};
    // Called before each action.
    std::function<void()> onLook = [] {};

private:
    engine::GameScene* storyScene() const;
    const dialogs::PopUp* topDialog() const;
    void playTitle(const title::TitleScene& scene);
    void followSection(const engine::GameScene& scene);
    void playStory(engine::GameScene& scene);
    void answerDialog(engine::GameScene& scene, const dialogs::PopUp& dialog);
    void presentEvidence(const dialogs::PopUp& list);
    int branch(int optionCount);

    app::Main& main_;
    Plan plan_;
    std::optional<int> branch_; // Chosen in the present section.
    std::optional<int> ending_;
    int sectionNo_ = -1;
    int pageNo_ = -1;
    bool atBadEnd_ = false;
    int retries_ = 0;
    int framesOnPage_ = 0;
    int framesIdle_ = 0;
};

} // namespace autoplay
