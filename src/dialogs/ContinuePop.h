#pragma once

#include "dialogs/AdPopUp.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// The card at the end of a chapter, in one of two looks. Its button appears when the logo has finished, and
// leads to the next chapter.
class ContinuePop : public AdPopUp {
public:
    ContinuePop(app::Main& main, engine::GameScene& scene);

    void _init() override;
    void _open() override;

private:
    void call_opened() override;
    void call_disp_comp();

    engine::GameScene& scene;
};

} // namespace dialogs
