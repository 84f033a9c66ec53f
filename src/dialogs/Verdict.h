#pragma once

namespace app {
class Main;
}
namespace engine {
class GameScene;
}

namespace dialogs {

// Ends a question of an AT chain: sounds the hit or the miss, takes the branch, deals the damage to the AT
// gauge and moves the story on. No damage is a miss.
void reportVerdict(app::Main& main, engine::GameScene& scene, int branch, int damage);

} // namespace dialogs
