#pragma once

#include "dialogs/PopUp.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// The card that follows an ending: its picture, its numbered title and ways to share it. It never closes; the
// player leaves the scene.
class EndingPop : public PopUp {
public:
    EndingPop(app::Main& main, engine::GameScene& scene);

    void _init() override;
    void _set(int endNo);

private:
    void call_opened() override;
};

} // namespace dialogs
