#pragma once

#include <optional>

#include "dialogs/DialogScene.h"
#include "dialogs/PopUp.h"

namespace dialogs {

// The backlog: the text of the history so far, newest at the bottom, with a scroll bar.
class LogPop : public PopUp {
public:
    LogPop(app::Main& main, DialogScene& scene);

    void _init() override;
    void _open() override;
    void play_loop() override;

private:
    void scrollTo(int line);
    void dragPointer();
    void placePointer();
    double scrollMoveMax() const;

    DialogScene& scene;
    platform::TextField& log_text;
    platform::Node& scroll_bar;
    platform::Node& scroll_pointer;
    // Where the pointer device was on the last frame, while it holds the scroll pointer.
    std::optional<double> dragY_;
};

} // namespace dialogs
