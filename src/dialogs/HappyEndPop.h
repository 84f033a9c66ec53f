#pragma once

#include "dialogs/AdPopUp.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// The card of a bad end, which calls itself a happy one. It never closes: the player retries, jumps from the
// chapter map or goes to the title.
class HappyEndPop : public AdPopUp {
public:
    HappyEndPop(app::Main& main, engine::GameScene& scene);

    void _init() override;
    void _set(int endNo);
    void play_loop() override;
    // The progress map has shown the way back.
    void compDispMap2();

private:
    void call_opened() override;
    void retry();
    void pauseAdUnderMaps();

    engine::GameScene& scene;
    bool compFlg = false;
    bool adStopFlg = false;
};

} // namespace dialogs
