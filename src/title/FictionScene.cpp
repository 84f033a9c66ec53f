/*
 * Plays a clip once and then moves to the title, driven by a frame handler that lives from _start
 * to _remove.
 */
#include "title/FictionScene.h"

#include <utility>

#include "app/Main.h"
#include "platform/display/Stage.h"
#include "services/Services.h"

namespace title {

FictionScene::FictionScene(app::Main& main) : Scene(main.stage(), "title/FictionScene"), main(main) {}

void FictionScene::_start() {
    frames_ = stage().onFrame([this] { play_loop(); });
}

void FictionScene::play_loop() {
    if (main.services->isLaunchAdUp() || main.sceneChanger.isLeaving()) return;
    if (fiction.currentFrame() == fiction.totalFrames()) main.moveScene(app::Main::SCENE_TITLE);
    // The exchange sets the flag, so later frames do not send the clip back.
    if (!std::exchange(started, true)) fiction.gotoAndPlay(2);
}

} // namespace title
