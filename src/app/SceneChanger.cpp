/*
 * Runs a scene change as a chain of callbacks. moveScene covers the screen, the loading clip then
 * calls toNextScene, and checkFps runs each frame until the new scene may start. The clip's second
 * callback, onUncovered, ends the change. nextSceneNo holds the waiting request throughout, and
 * settling_ is held while a scene is being prepared.
 */
#include "app/SceneChanger.h"

#include <utility>

#include "app/LoadingMC.h"
#include "app/Main.h"
#include "app/Scene.h"
#include "platform/Platform.h"
#include "services/Services.h"

namespace app {
namespace {

// A scene starts once so many frames have taken no longer than this.
constexpr int kSettleFrames = 5;
constexpr int kSettleMillis = 250;

} // namespace

void SceneChanger::moveScene(int sceneNo, bool kidouFlg) {
    // A second request before the swap only replaces the number, since the cover is already on its
    // way.
    const bool alreadyAsked = std::exchange(nextSceneNo, sceneNo) != Main::SCENE_NONE;
    // A scene that is being prepared is left to finish that first.
    if (!alreadyAsked && !settling_) cover(kidouFlg);
}

void SceneChanger::cover(bool kidouFlg) {
    // The clip is still there when a scene is asked for before the last change has finished; it is
    // then started again instead of a second one being added.
    const bool joining = loadingMC_ != nullptr;
    if (!joining) {
        loadingMC_ = &main_.add<LoadingMC>(
            main_.stage(), [this] { toNextScene(); }, [this] { onUncovered(); });
    }
    if (nowScene_) {
        nowScene_->ignoreInput();
        nowScene_->stopAd();
    }
    loadingMC_->_start(kidouFlg || joining);
    main_.blackObiDisplay();
}

void SceneChanger::toNextScene() {
    removeScene();
    main_.services->closeOverlays();

    nowSceneNo_ = std::exchange(nextSceneNo, Main::SCENE_NONE);
    if (nowSceneNo_ == Main::SCENE_TITLE) main_.dropUnsavedSteps();
    if (nowSceneNo_ == Main::SCENE_GAME) main_.saveGameStartFlg();
    sceneReady_ = false;
    // Connected before the scene is built, so a request from the scene's constructor would wait in
    // nextSceneNo rather than start another cover.
    settling_ = main_.stage().onFrame([this] { checkFps(); });
    nowScene_ = &main_.addChild(factory_(main_, nowSceneNo_));
    // The new scene was added above the loading clip and would show through the change.
    main_.raise(*loadingMC_);

    if (nowSceneNo_ == Main::SCENE_GAME || nowSceneNo_ == Main::SCENE_GAME2) main_.services->interLoadPlay();
    startWindow();
    main_.blackObiDisplay();
}

void SceneChanger::removeScene() {
    if (!nowScene_) return;
    main_.removeChild(*nowScene_);
    nowScene_->_remove();
    nowScene_ = nullptr;
    main_.gameScene = nullptr;
}

void SceneChanger::checkFps() {
    // An ad holds up both the preparation and the frame count, but the window's clock runs on, so
    // a long ad leads to a fresh window.
    if (main_.services->isInterAdPlaying()) return;
    const bool ready = callSceneInit();
    if (++fpsCnt < kSettleFrames) return;
    // Five frames in 250 ms are 50 ms each on average. If they took 300 ms, or the scene is not
    // ready, the count starts again from zero.
    if (!ready || main_.platform.clock.millis() - fpsCheckTime > kSettleMillis) return startWindow();
    settling_.reset();
    // A scene already asked to give way is covered again without ever being started.
    nextSceneNo == Main::SCENE_NONE ? startScene() : cover(true);
}

void SceneChanger::startWindow() {
    fpsCnt = 0;
    fpsCheckTime = main_.platform.clock.millis();
}

bool SceneChanger::callSceneInit() {
    try {
        sceneReady_ = sceneReady_ || nowScene_->_init();
    } catch (const std::exception&) {
        sceneReady_ = true; // Better a scene with a piece missing than a loading screen for good.
        main_.platform.errorIgnored.emit(std::current_exception());
    }
    return sceneReady_;
}

void SceneChanger::startScene() {
    if (nowSceneNo_ == Main::SCENE_FICTION) main_.services->onLaunch();
    loadingMC_->_end(); // Before the start, which may itself ask for another scene.
    nowScene_->_start();
}

void SceneChanger::onUncovered() {
    main_.removeChild(*std::exchange(loadingMC_, nullptr));
    nowScene_->startAd();
}

} // namespace app
