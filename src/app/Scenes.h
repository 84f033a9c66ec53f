#pragma once

#include <functional>
#include <memory>

namespace app {

class Main;
class Scene;

using SceneFactory = std::function<std::unique_ptr<Scene>(Main& main, int sceneNo)>;

// Builds the scene of that number.
std::unique_ptr<Scene> createScene(Main& main, int sceneNo);

} // namespace app
