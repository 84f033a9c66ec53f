#pragma once

#include "dialogs/PopUp.h"

namespace title {

class TitleScene;

// A small dialog of the title, all of whose texts are in its clip. Its buttons act on the press.
class Prompt : public dialogs::PopUp {
protected:
    // `name` is its clip under title/prompts.
    Prompt(app::Main& main, TitleScene& scene, const std::string& name, double fadeSec = 0.3);

    void onButton(std::string_view button, Action action);

    TitleScene& scene;
};

} // namespace title
