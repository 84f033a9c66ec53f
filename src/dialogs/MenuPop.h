#pragma once

#include "dialogs/AdPopUp.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// The menu of the story screen: the backlog, the settings and the way home.
class MenuPop : public AdPopUp {
public:
    MenuPop(app::Main& main, engine::GameScene& scene);

    void _init() override;
    void _open() override;

private:
    void call_opened() override;

    engine::GameScene& scene;
};

} // namespace dialogs
