#pragma once

#include "dialogs/AdPopUp.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// Asks whether to leave the story, or the replay of an ending, for the title.
class TitleBackPop : public AdPopUp {
public:
    TitleBackPop(app::Main& main, engine::GameScene& scene);

    void _init() override;
    void _set(int playMode);
    void _open() override;

private:
    engine::GameScene& scene;
};

} // namespace dialogs
