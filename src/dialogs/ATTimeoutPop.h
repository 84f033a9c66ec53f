#pragma once

#include "dialogs/PopUp.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// Ends an AT chain whose clock ran out. It takes no input and closes by itself.
class ATTimeoutPop : public PopUp {
public:
    ATTimeoutPop(app::Main& main, engine::GameScene& scene);

    void _open() override;

private:
    void call_opened() override;

    engine::GameScene& scene;
};

} // namespace dialogs
