/*
 * Runs the app on a headless host held in memory and steps it by frames. A launch replaces the
 * host and the root object but keeps the disk, so saves carry over while references into the old
 * host die.
 */
#include "support/Game.h"

#include <stdexcept>

#include "engine/SectionPro.h"

namespace support {

Game::Game(platform::DeviceFacts facts, app::SceneFactory scenes, platform::HttpClient* network)
    : facts_(std::move(facts)), scenes_(std::move(scenes)), network_(network) {
    relaunch();
}

void Game::relaunch() {
    // `emplace` destroys the former host, and the `Main` on its stage with it, so `main_` must be
    // set again at once.
    platform::Platform& platform = host_.emplace(disk, facts_, 1, network_).platform;
    main_ = &platform.stage.root().add<app::Main>(platform, scenes_);
}

bool Game::stepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) return true;
        step();
    }
    // Checks once more after the last step, so even `maxFrames` 0 tests the condition once.
    return condition();
}

void Game::settle() {
    if (!stepUntil([this] { return !main_->sceneChanger.loadingMC(); })) {
        throw std::runtime_error("the scene change does not end");
    }
}

void Game::enter(int sceneNo) {
    main_->moveScene(sceneNo);
    settle();
}

engine::GameScene& Game::startAt(int sectionNo) {
    main_->chapterNo = engine::SectionPro::getChapterNo(sectionNo);
    main_->sectionNo = sectionNo;
    main_->sequenceNo = 0;
    main_->gameStartFlg = 1;
    main_->startPopFlg = 1;
    main_->savePlayData(0);
    enter(app::Main::SCENE_GAME);
    return *main_->gameScene;
}

} // namespace support
