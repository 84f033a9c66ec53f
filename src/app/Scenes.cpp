#include "app/Scenes.h"

#include "app/Main.h"
#include "engine/GameScene.h"

namespace app {

std::unique_ptr<Scene> createScene(Main& main, int sceneNo) {
    using engine::GameScene;
    if (sceneNo == Main::SCENE_GAME2) return std::make_unique<GameScene>(main, GameScene::PLAYMODE_REPLAY);
    auto scene = std::make_unique<GameScene>(main, GameScene::PLAYMODE_DEFAULT);
    main.gameScene = scene.get();
    return scene;
}

} // namespace app
