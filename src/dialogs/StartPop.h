#pragma once

#include "dialogs/PopUp.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// The card before the prologue. A press lets the story begin.
class StartPop : public PopUp {
public:
    StartPop(app::Main& main, engine::GameScene& scene);

    void _init() override;
    void _open() override;

private:
    engine::GameScene& scene;
    const int FRAME_WAIT = frameOf("FRAME_WAIT");
};

} // namespace dialogs
