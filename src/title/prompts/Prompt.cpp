/*
 * Builds the clip path and equal fade times of the title's small dialogs, and gives their buttons
 * a click before the action.
 */
#include "title/prompts/Prompt.h"

#include "sound/SeRegister.h"

namespace title {

Prompt::Prompt(app::Main& main, TitleScene& scene, const std::string& name, double fadeSec)
    : PopUp(main, "title/prompts/" + name, fadeSec, fadeSec), scene(scene) {}

void Prompt::onButton(std::string_view button, Action action) {
    onPress(button, [this, action = std::move(action)] {
        playSound(sound::SeRegister::SE_CLICK);
        action();
    });
}

} // namespace title
