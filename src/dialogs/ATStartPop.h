#pragma once

#include "dialogs/PopUp.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// Announces an AT chain and waits for a tap.
class ATStartPop : public PopUp {
public:
    ATStartPop(app::Main& main, engine::GameScene& scene);

    void _init() override;
    void _open() override;
    void _close() override;

private:
    engine::GameScene& scene;
};

} // namespace dialogs
