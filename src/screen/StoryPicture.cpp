/*
 * Swaps the picture and brings the effects in overlay_ into step with the new line: those no
 * longer named go, and missing ones are added by name. A line that is shown already changes
 * nothing.
 */
#include "screen/StoryPicture.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/drawing/Composition.h"

namespace screen {

using platform::Clip;

StoryPicture::StoryPicture(Clip& holder)
    : picture_(holder.add<platform::Picture>(holder.stage())), overlay_(holder.clip("overlay")) {
    holder.raise(overlay_);
}

void StoryPicture::show(std::string line) {
    if (line == picture_.line()) return;
    const auto wanted = platform::effectsOfPicture(overlay_.stage().drawings(), line);
    picture_.setLine(std::move(line));

    for (platform::Node* effect : overlay_.children()) {
        if (std::ranges::count(wanted, effect->name()) == 0) overlay_.removeChild(*effect);
    }
    for (const std::string& name : wanted) {
        if (!overlay_.find(name)) overlay_.add<Clip>(overlay_.stage(), "effects/" + name).setName(name);
        Clip& effect = overlay_.clip(name);
        // Only an effect at rest on frame 1 is started; one that is playing or has stopped on a
        // later frame is left as it is.
        if (!effect.playing() && effect.currentFrame() == 1) effect.gotoAndPlay(2);
    }
}

} // namespace screen
