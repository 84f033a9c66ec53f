#pragma once

#include "dialogs/PopUp.h"
#include "engine/Play.h"
#include "title/TitleScene.h"

namespace support {

// The game at its title.
class TitleTest : public PlayTest {
public:
    using Names = std::vector<std::string>;

    title::TitleScene& title() { return dynamic_cast<title::TitleScene&>(*main().sceneChanger.nowScene()); }

    // Lets a scene change end, skips the movie and waits for the menu and its prompts.
    void reachMenu() {
        settle();
        autoplay::tap(title(), "demo_mc");
        stepUntil([this] { return title().moviePlayFlg == title::TitleScene::Movie::kOver; });
        step(app::Main::FRAME_RATE);
    }
    void enterMenu() {
        main().moveScene(app::Main::SCENE_TITLE);
        reachMenu();
    }

    // The menu's buttons that are on show.
    Names menu() {
        Names shown;
        for (const char* name : {"start_btn", "select_btn", "reset_btn", "data_btn"}) {
            if (title().child(name).shown()) shown.push_back(name);
        }
        return shown;
    }
    // The dialogs that are up, back to front.
    Names dialogs() {
        Names up;
        for (const dialogs::PopUp* dialog : title().popUpList) {
            if (dialog->_isActive()) up.push_back(dialog->symbol().substr(dialog->symbol().rfind('/') + 1));
        }
        return up;
    }
};

} // namespace support
