#pragma once

#include "engine/scene/ScenePart.h"

namespace engine {

// Opens the cards that frame the story, and hears from them when they are done: the prologue's card, the day
// cards, the pretend loading between scenes, and the cards of a chapter's end, a bad end and an ending.
class CardFlow : ScenePart {
public:
    using ScenePart::ScenePart;

    void openStartPop();
    void closeStartPop();
    void openDayStartPop(int dayNo);
    void closeDayStartPop();
    void openFakeLoadPop();
    void closeFakeLoadPop();
    void openContinuePop();
    // Leaves for the next chapter.
    void closeContinuePop();
    // These two never close: their buttons leave the scene.
    void openEndingPop(int endNo);
    void openHappyEndPop(int badEndNo);
};

} // namespace engine
