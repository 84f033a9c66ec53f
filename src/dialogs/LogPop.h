#pragma once

#include <optional>

#include "dialogs/PopUp.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// The backlog: the text of the history so far, newest at the bottom, with a scroll bar.
class LogPop : public PopUp {
public:
    LogPop(app::Main& main, engine::GameScene& scene);

    void _init() override;
    void _open() override;
    void play_loop() override;

private:
    void scrollTo(int line);
    void dragPointer();
    void placePointer();
    double scrollMoveMax() const;

    engine::GameScene& scene;
    platform::TextField& log_text;
    platform::Node& scroll_bar;
    platform::Node& scroll_pointer;
    // Where the pointer device was on the last frame, while it holds the scroll pointer.
    std::optional<double> dragY_;
};

} // namespace dialogs
