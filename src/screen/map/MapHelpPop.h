#pragma once

#include "dialogs/PopUp.h"

namespace dialogs {
class DialogScene;
}

namespace screen {

// Explains the signs of the chapter map.
class MapHelpPop : public dialogs::PopUp {
public:
    MapHelpPop(app::Main& main, dialogs::DialogScene& scene);

    void _init() override;

private:
    dialogs::DialogScene& scene;
};

} // namespace screen
