#pragma once

#include "dialogs/DialogScene.h"
#include "engine/scene/ScenePart.h"

namespace dialogs {
class PopUp;
}

namespace engine {

// Opens and closes what the player can step aside to: the menu with the backlog, the settings and the way
// home, the chapter map, and the progress map that shows where a choice has led. The top bar gives way to
// each of them and comes back after the last.
class MenuFlow : ScenePart, public dialogs::DialogScene {
public:
    using ScenePart::ScenePart;

    void openMenuPop();
    void closeMenuPop();
    void openLogPop();
    void closeLogPop();
    void openSettingPop();
    void closeSettingPop() override;
    void openTitleBackPop();
    void closeTitleBackPop();

    void openMapPop();
    void closeMapPop() override;
    void openMapHelpPop() override;
    void closeMapHelpPop() override;

    // Arms the progress map at the running section. False while the player has not got that far.
    bool setMap2Pop();
    // Shows the way from there to the section now running, if it is armed and the screen is free.
    bool openMap2Pop();
    // Shows the way back from a bad end to the section of its retry, if it is armed.
    bool openMap2Pop_ending(int sectionNo);
    void closeMap2Pop();

protected:
    ~MenuFlow() = default;

private:
    bool progressMapUnlocked() const;
    void openFromMenu(dialogs::PopUp& dialog);
    bool closeToStory(dialogs::PopUp& dialog);
};

} // namespace engine
