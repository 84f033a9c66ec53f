/*
 * Plays the title card of a day: the scene picks the day, opening starts the timeline, and the
 * opened callback at once asks the scene to close it.
 */
#include "dialogs/DayStartPop.h"

#include "engine/GameScene.h"

namespace dialogs {

DayStartPop::DayStartPop(app::Main& main, engine::GameScene& scene)
    : PopUp(main, "dialogs/DayStartPop", 3.6, 0, FADE_TYPE_CANCEL), scene(scene) {}

void DayStartPop::_set(int dayNo) {
    clip("_in").gotoAndStop(dayNo);
}

void DayStartPop::_open() {
    PopUp::_open();
    gotoAndPlay(2);
}

void DayStartPop::call_opened() {
    PopUp::call_opened();
    scene.closeDayStartPop();
}

} // namespace dialogs
