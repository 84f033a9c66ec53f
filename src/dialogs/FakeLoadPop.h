#pragma once

#include "dialogs/AdPopUp.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// A pause in the story that pretends to load something, for a random while, before it can be closed.
class FakeLoadPop : public AdPopUp {
public:
    FakeLoadPop(app::Main& main, engine::GameScene& scene);

    static constexpr int GAUGE_POINT_MAX = 300;

    void _init() override;
    void _open() override;
    void play_loop() override;

private:
    enum class Load { Idle, Counting, Finished };

    void call_opened() override;
    // Shows the load on the animation's timeline, which runs evenly from its second frame to the one before
    // the label "FRAME_COMPLETE".
    void showProgress();

    engine::GameScene& scene;
    platform::Clip& load_anime = clip("load_anime");
    const int FRAME_COMPLETE = load_anime.frameOf("FRAME_COMPLETE");
    Load gaugeStat = Load::Idle;
    int gaugePoint = 0;
    double shownPoint_ = 0; // glides after gaugePoint, so that the stalls and spurts of the load look smooth
};

} // namespace dialogs
