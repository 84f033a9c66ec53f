#pragma once

#include <span>

#include "dialogs/PopUp.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// The turning point: a decision between two roads. The choice is recorded as the closing starts, and the
// story moves on when it has ended.
class TPPop : public PopUp {
public:
    TPPop(app::Main& main, engine::GameScene& scene);

    void _init() override;
    // The first two texts are the left and the right road.
    void _set(std::string_view title, std::span<const std::string_view> texts);
    void _open() override;
    void _close() override;

private:
    void call_opened() override;
    void call_closed() override;
    void showTapAreas(bool shown);

    engine::GameScene& scene;
    int selectNo = -1;
};

} // namespace dialogs
