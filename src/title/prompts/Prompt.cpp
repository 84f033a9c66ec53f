#include "title/prompts/Prompt.h"

#include "sound/SeRegister.h"

namespace title {

Prompt::Prompt(app::Main& main, TitleScene& scene, const std::string& name, double fadeSec)
    : PopUp(main, "title/prompts/" + name, fadeSec, fadeSec), scene(scene) {}

void Prompt::onButton(std::string_view button, Action action) {
    onButton(button, sound::SeRegister::SE_CLICK, std::move(action));
}

void Prompt::onButton(std::string_view button, std::string_view sound, Action action) {
    onPress(button, [this, sound, action = std::move(action)] {
        if (!_isActive()) return;
        playSound(sound);
        action();
    });
}

} // namespace title
