#pragma once

#include <cstdint>

#include "app/Scenes.h"
#include "platform/Signal.h"

namespace app {

class LoadingMC;

// Takes Main from one scene to the next: covers the screen, swaps the scenes, waits until the new one is
// ready and frames come at a steady rate, starts it and uncovers it. A request during a change joins that
// change, and the last scene number wins.
class SceneChanger {
public:
    SceneChanger(Main& main, SceneFactory factory) : main_(main), factory_(std::move(factory)) {}

    void moveScene(int sceneNo, bool kidouFlg);

    Scene* nowScene() const { return nowScene_; }
    int nowSceneNo() const { return nowSceneNo_; }
    // Whether the present scene has been asked to give way to another.
    bool isLeaving() const { return nextSceneNo >= 0; }
    // Null between changes.
    LoadingMC* loadingMC() const { return loadingMC_; }

private:
    void cover(bool kidouFlg);
    void toNextScene();
    void removeScene();
    void checkFps();
    void startWindow();
    bool callSceneInit();
    void startScene();
    void onUncovered();

    Main& main_;
    SceneFactory factory_;
    LoadingMC* loadingMC_ = nullptr;
    Scene* nowScene_ = nullptr;
    int nowSceneNo_ = -1;
    int nextSceneNo = -1; // Asked for and not built yet.

    platform::Connection settling_;
    bool sceneReady_ = false;
    int fpsCnt = 0;
    std::int64_t fpsCheckTime = 0;
};

} // namespace app
