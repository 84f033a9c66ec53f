#pragma once

#include "dialogs/PopUp.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// The page that explains items, shown after the first one is received.
class Tuto2Pop : public PopUp {
public:
    Tuto2Pop(app::Main& main, engine::GameScene& scene);

    void _init() override;

private:
    engine::GameScene& scene;
};

} // namespace dialogs
