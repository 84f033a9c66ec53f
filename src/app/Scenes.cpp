/*
 * Maps a scene number to a new scene; a number that matches none of the tests gets a GameScene in
 * default mode.
 */
#include "app/Scenes.h"

#include "app/Main.h"
#include "engine/GameScene.h"
#include "title/FictionScene.h"
#include "title/TitleScene.h"

namespace app {

std::unique_ptr<Scene> createScene(Main& main, int sceneNo) {
    using engine::GameScene;
    if (sceneNo == Main::SCENE_FICTION) return std::make_unique<title::FictionScene>(main);
    if (sceneNo == Main::SCENE_TITLE) return std::make_unique<title::TitleScene>(main);
    if (sceneNo == Main::SCENE_GAME2) return std::make_unique<GameScene>(main, GameScene::PLAYMODE_REPLAY);
    auto scene = std::make_unique<GameScene>(main, GameScene::PLAYMODE_DEFAULT);
    // Only the default mode is published here, as a plain pointer that SceneChanger clears when it
    // removes the scene.
    main.gameScene = scene.get();
    return scene;
}

} // namespace app
