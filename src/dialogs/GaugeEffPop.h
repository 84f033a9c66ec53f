#pragma once

#include <array>

#include "dialogs/PopUp.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// The one-off animation in which the second woman's gauge barges in beside the girlfriend's.
class GaugeEffPop : public PopUp {
public:
    GaugeEffPop(app::Main& main, engine::GameScene& scene);

    void _set(const std::array<int, 2>& values);

private:
    void call_opened() override;
    void call_disp_comp();

    engine::GameScene& scene;
};

} // namespace dialogs
