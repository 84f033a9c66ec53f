#pragma once

namespace engine {
class Section;
}

namespace dialogs {

// What the dialogs that both the title and the story screen build need of their scene.
class DialogScene {
public:
    virtual void closeSettingPop() = 0;
    virtual void closeLogPop() = 0;
    virtual void closeMapPop() = 0;
    virtual void openMapHelpPop() = 0;
    virtual void closeMapHelpPop() = 0;
    // The section being played, if any.
    virtual const engine::Section* runningSection() const { return nullptr; }

protected:
    ~DialogScene() = default;
};

} // namespace dialogs
