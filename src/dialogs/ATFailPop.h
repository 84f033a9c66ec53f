#pragma once

#include "dialogs/ATResultPop.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// Ends an AT chain that a wrong answer broke off.
class ATFailPop : public ATResultPop {
public:
    ATFailPop(app::Main& main, engine::GameScene& scene);
};

} // namespace dialogs
