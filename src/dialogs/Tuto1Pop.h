#pragma once

#include "dialogs/PopUp.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// The page that explains the gauges: once as a tutorial, and later as help from the top bar.
class Tuto1Pop : public PopUp {
public:
    Tuto1Pop(app::Main& main, engine::GameScene& scene);

    void _init() override;
    // 0 for the tutorial, 1 for help.
    void _set(int helpMode = 0) { helpFlg = helpMode; }

private:
    engine::GameScene& scene;
    int helpFlg = 0;
};

} // namespace dialogs
