#pragma once

#include "dialogs/PopUp.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// The title card of a day. It closes by itself.
class DayStartPop : public PopUp {
public:
    DayStartPop(app::Main& main, engine::GameScene& scene);

    // Days count from 1.
    void _set(int dayNo);
    void _open() override;

private:
    void call_opened() override;

    engine::GameScene& scene;
};

} // namespace dialogs
