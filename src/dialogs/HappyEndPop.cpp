/*
 * Shows a bad end and the ways out of it. _set fills the card and prepares the ad, and the
 * timeline starts after opening. Once its "complete" cue has fired, the frame loop stops the ad
 * while a map covers the card. A retry sets the story step first, then changes scene, either at
 * once or through compDispMap2 after the progress map.
 */
#include "dialogs/HappyEndPop.h"

#include <algorithm>

#include "app/Main.h"
#include "dialogs/EndCard.h"
#include "engine/EndPro.h"
#include "engine/GameScene.h"
#include "engine/Section.h"
#include "platform/display/TextField.h"
#include "screen/map/Map2Pop.h"
#include "screen/map/MapPop.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

HappyEndPop::HappyEndPop(app::Main& main, engine::GameScene& scene)
    : AdPopUp(main, main.ad_450_375, "dialogs/HappyEndPop", 1.5, 0.5, FADE_TYPE_OPEN), scene(scene) {
    onCue("complete", [this] { compFlg = true; });
}

void HappyEndPop::_init() {
    showLayout();
    for (const char* button : {"_in.retry_btn", "_in.title_btn", "_in.map_btn"})
        child(button).moveBy(0, -main.stdY / 2.0);
    onTapWhileOpen("_in.retry_btn", [this] { retry(); });
    onTapWhileOpen("_in.title_btn", [this] {
        playSound(SeRegister::SE_SELECT);
        main.bgmMaster.setMainSound(0, 1);
        main.moveScene(app::Main::SCENE_TITLE);
    });
    onTapWhileOpen("_in.map_btn", [this] {
        playSound(SeRegister::SE_CLICK);
        scene.openMapPop();
    });
    const auto shareText = [this] { return "ハッピーエンド？\n" + text("_in.sub_text").text(); };
    for (auto& [name, action] : shareButtons(main, shareText)) onTapWhileOpen("_in." + name, action);
}

void HappyEndPop::_set(int endNo) {
    text("_in.sub_text").setText(numberedLine(endNo, engine::EndPro::getBadEndTitle(endNo)));
    clip("_in.picture").gotoAndStop(endNo + 1);
    setAd("_in.ad_dummy");
}

void HappyEndPop::call_opened() {
    PopUp::call_opened();
    clip("_in").gotoAndPlay(2);
}

void HappyEndPop::play_loop() {
    PopUp::play_loop();
    if (isOpened() && compFlg) pauseAdUnderMaps();
}

// Acts on changes alone: adStopFlg remembers the last state, so a map that stays open doesn't stop
// the ad again in every frame.
void HappyEndPop::pauseAdUnderMaps() {
    const bool covered = scene.map_pop->_isActive() || scene.map2_pop->_isActive();
    if (covered == adStopFlg) return;
    adStopFlg = covered;
    covered ? stopAd() : startAd();
}

void HappyEndPop::retry() {
    playSound(SeRegister::SE_SELECT);
    main.bgmMaster.setMainSound(0, 1);
    const bool interlude = scene.setMap2Pop();
    const int continueSection = scene.section->getBadEndContinueSectionNo();
    // A negative step means that the history doesn't hold the section.
    const int step = scene.getSeqNo(continueSection);
    // A damaged history may lack the section. Then the day begins again, or failing that the story.
    const int dayStart = scene.getSeqNo(engine::SectionPro::getSectionNo(main.chapterNo, 0));
    // Step 12 is used as it is; with step -1 a day start of 7 gives 7, and with both at -1 the
    // story begins at 0.
    main.sequenceNo = step >= 0 ? step : std::max(dayStart, 0);
    // The order of the tests matters: the map is asked to open only when the step was found and
    // setMap2Pop returned true. If it opens, the scene change is left to compDispMap2.
    if (step < 0 || !interlude || !scene.openMap2Pop_ending(continueSection)) {
        main.moveScene(app::Main::SCENE_GAME);
    }
}

// Ends a retry that went by way of the map; sequenceNo was already set in retry.
void HappyEndPop::compDispMap2() {
    main.moveScene(app::Main::SCENE_GAME);
}

} // namespace dialogs
