#pragma once

namespace app {
class Main;
}

namespace engine {

class GameScene;

// What each of GameScene's jobs starts from: the application, and the scene through which it reaches the
// other jobs.
class ScenePart {
public:
    ScenePart(app::Main& main, GameScene& scene) : main_(main), scene_(scene) {}
    ScenePart(const ScenePart&) = delete;
    ScenePart& operator=(const ScenePart&) = delete;

protected:
    ~ScenePart() = default;

    void playSound(const char* id);

    app::Main& main_;
    GameScene& scene_;
};

} // namespace engine
