#pragma once

#include <functional>
#include <memory>

#include "app/Scene.h"

namespace app {

class Main;

using SceneFactory = std::function<std::unique_ptr<Scene>(Main& main, int sceneNo)>;

// Builds the scene of that number.
std::unique_ptr<Scene> createScene(Main& main, int sceneNo);

} // namespace app
