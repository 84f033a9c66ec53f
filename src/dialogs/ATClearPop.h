#pragma once

#include "dialogs/ATResultPop.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// Ends an AT chain in which the player pressed home every question.
class ATClearPop : public ATResultPop {
public:
    ATClearPop(app::Main& main, engine::GameScene& scene);
};

} // namespace dialogs
