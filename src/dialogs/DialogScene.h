#pragma once

namespace dialogs {

// What the dialogs that both the title and the story screen build need of their scene.
class DialogScene {
public:
    virtual void closeSettingPop() = 0;
    virtual void closeMapPop() = 0;
    virtual void openMapHelpPop() = 0;
    virtual void closeMapHelpPop() = 0;

protected:
    ~DialogScene() = default;
};

} // namespace dialogs
