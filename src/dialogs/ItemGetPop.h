#pragma once

#include "dialogs/PopUp.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// The card that shows an item as it is received. A press after its short animation moves on.
class ItemGetPop : public PopUp {
public:
    ItemGetPop(app::Main& main, engine::GameScene& scene);

    void _init() override;
    void _set(int itemNo);

private:
    void call_opened() override;

    engine::GameScene& scene;
    bool compFlg = false;
};

} // namespace dialogs
