#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ScenePart.h"

namespace platform {
class Clip;
}

namespace engine {

// What stands on the story screen besides the dialogs and the phone: the picture, the dialogue window with
// the tap layer beneath it, the top bar with its two buttons, the AT gauge, the black fade and the saving
// badge.
class StoryScreen : ScenePart {
public:
    StoryScreen(app::Main& main, GameScene& scene, platform::Clip& layout);
    ~StoryScreen();

    // Shows a picture line, and has those that may follow it rendered ahead.
    void setPicture(std::string picture, std::vector<std::string> coming);

    void openSerifBoard(std::string_view charaName, std::string_view text);
    void openTapField();
    // Clears the screen for the next page.
    void closeAllCtrl();

    // Does nothing in a replay, or while something else needs the bar's room. Day -1 keeps the day on show.
    void openInfoBar(int dayNo = -1);
    void closeInfoBar();
    void onInfoBunkiLamp();
    void offInfoBunkiLamp();
    // The gauges blink while points wait to be applied.
    void blinkGauges(bool blinking);
    void showItemBtn(bool shown);

    void openAtGauge(int segments);
    void closeAtGauge();
    // Marks the segment that the present question is about.
    void markAtGauge();
    // Flag 1 takes that segment off; any other only clears the mark.
    void damageAtGauge(int flag = 0);

    void openBlackFade();
    void playSavingBadge();

    bool isSerifBoardOpen() const;
    bool isFading() const;

protected:
    void initScreen();
    // The bars move on under a pausing dialog; the dialogue window does not.
    void stepBars();
    void stepSerifBoard();
    void placeBottomParts();
    // While the phone is up the hint stands beside it.
    void showTapHint(bool shown, bool besidePhone);
    void removeScreen();
    // Lets the dialogue window finish typing or turn its page. False if it has nothing more to show.
    bool advanceText();
    bool isItemBtnActive() const;
    bool isMapBtnActive() const;

private:
    struct Parts;
    const std::unique_ptr<Parts> parts_;
};

} // namespace engine
