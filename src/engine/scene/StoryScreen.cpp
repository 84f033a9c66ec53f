/*
 * Holds the fixed parts of the story screen and passes the scene's orders on to them. Parts binds
 * each one to its clip in the layout, and initScreen then readies the bar and the fade and puts
 * the bottom parts in place. The top bar and the AT gauge exclude each other: opening the gauge
 * closes the bar, and openInfoBar refuses while the gauge is active. The black fade drives the
 * story too, since its callback calls toNext.
 */
#include "engine/scene/StoryScreen.h"

#include "app/BlackFade.h"
#include "app/Main.h"
#include "engine/GameScene.h"
#include "platform/display/Stage.h"
#include "screen/ATGauge.h"
#include "screen/InfoBar.h"
#include "screen/ItemBtn.h"
#include "screen/MapBtn.h"
#include "screen/SaveBadge.h"
#include "screen/SerifBoard.h"
#include "screen/StoryPicture.h"
#include "screen/TapHint.h"

namespace engine {
namespace {

// Without a footer ad, what stands at the bottom takes its room.
constexpr double kFooterRoom = 50;
constexpr int kDamageShakePixels = 3;
constexpr double kDamageShakeSeconds = 0.5;

struct BottomPart {
    platform::Node& node;
    double restingY;
};

} // namespace

struct StoryScreen::Parts {
    Parts(app::Main& main, platform::Clip& layout)
        : picture(layout.clip("section_outer")),
          tapField(layout.child("tap_field")),
          tapHint(layout.clip("tap_hint")),
          serifBoard(layout.clip("serif_board"), main),
          infoBar(layout.clip("info_bar")),
          itemBtn(layout.clip("item_btn")),
          mapBtn(layout.clip("map_btn")),
          atGauge(layout.clip("at_gauge"), main.seMaster),
          blackFade(layout.clip("blackFade")),
          saveBadge(layout.clip("save_mc")) {
        // On a tall screen each part keeps to its own edge.
        for (platform::Clip* part : {&infoBar.clip, &atGauge.clip, &itemBtn.clip}) part->moveBy(0, main.stdY);
        // Only the resting place is noted here; placeBottomParts does the moving. With stdY at
        // -40, the parts above move by -40, and a bottom part laid out at 700 gets a resting place
        // of 740.
        for (platform::Clip* part : {&serifBoard.clip, &tapHint.clip, &saveBadge.clip, &mapBtn.clip}) {
            bottomParts.push_back({*part, part->y() - main.stdY});
        }
    }

    screen::StoryPicture picture;
    platform::Node& tapField;
    screen::TapHint tapHint;
    screen::SerifBoard serifBoard;
    screen::InfoBar infoBar;
    screen::ItemBtn itemBtn;
    screen::MapBtn mapBtn;
    screen::ATGauge atGauge;
    app::BlackFade blackFade;
    screen::SaveBadge saveBadge;
    // Refers to clips of the layout, which must therefore outlive this list.
    std::vector<BottomPart> bottomParts;
};

StoryScreen::StoryScreen(app::Main& main, GameScene& scene, platform::Clip& layout)
    : ScenePart(main, scene), parts_(std::make_unique<Parts>(main, layout)) {}

// Defined here, where Parts is a complete type, as its unique_ptr needs for the deletion.
StoryScreen::~StoryScreen() = default;

void StoryScreen::initScreen() {
    parts_->infoBar._init();
    // The story moves on before the fade is told to close, so the new page is already set up by
    // then.
    parts_->blackFade._init([this] {
        scene_.toNext();
        parts_->blackFade._close();
    });
    placeBottomParts();
}

void StoryScreen::stepBars() {
    parts_->infoBar.play_loop();
    parts_->atGauge.play_loop();
}

void StoryScreen::stepSerifBoard() {
    parts_->serifBoard.play_loop();
}

void StoryScreen::placeBottomParts() {
    // The position is worked out from restingY and not from the present one, so repeated calls do
    // not add up: a part resting at 740 goes to 790 each time while sinsaCheck is false, and back
    // to 740 once it is true.
    const double drop = main_.sinsaCheck() ? 0 : kFooterRoom;
    for (const BottomPart& part : parts_->bottomParts) part.node.setY(part.restingY + drop);
}

void StoryScreen::showTapHint(bool shown, bool besidePhone) {
    parts_->tapHint.show(shown, besidePhone);
}

void StoryScreen::removeScreen() {
    parts_->serifBoard._close();
    parts_->blackFade._remove();
    scene_.stage().preparePictures({});
}

void StoryScreen::setPicture(std::string picture, std::vector<std::string> coming) {
    parts_->picture.show(std::move(picture));
    scene_.stage().preparePictures(std::move(coming));
}

void StoryScreen::openSerifBoard(std::string_view charaName, std::string_view text) {
    parts_->serifBoard._open(charaName, text);
}

bool StoryScreen::advanceText() {
    // The window is asked only while it is open. False tells the caller that the tap is still free
    // to move the story on.
    return isSerifBoardOpen() && parts_->serifBoard.toNext();
}

void StoryScreen::openTapField() {
    parts_->tapField.show();
}

void StoryScreen::closeAllCtrl() {
    parts_->serifBoard._close();
    // The tap layer stays hidden until openTapField is called for the new page.
    parts_->tapField.hide();
    scene_.closeItemPop();
}

void StoryScreen::openInfoBar(int dayNo) {
    // Callers may ask for the bar after any close, because the cases in which it must stay away
    // are all sorted out here.
    if (scene_.replaying() || parts_->atGauge._isActive() || scene_.isInfoBarCovered()) return;
    parts_->infoBar._set(dayNo, main_.gaugePoint, main_.gaugeModeStat);
    parts_->infoBar._open();
    // Points that are still pending set the gauges blinking again whenever the bar comes back.
    // With none pending, the blinking is left as it is.
    if (main_.gaugeAddPoint != app::Main::Gauges{}) blinkGauges(true);
    parts_->itemBtn._open();
    parts_->mapBtn._open();
}

void StoryScreen::closeInfoBar() {
    parts_->infoBar._close();
    parts_->itemBtn._close();
    parts_->mapBtn._close();
}

void StoryScreen::onInfoBunkiLamp() {
    parts_->mapBtn.onBunkiLamp();
}

void StoryScreen::offInfoBunkiLamp() {
    parts_->mapBtn.offBunkiLamp();
}

void StoryScreen::blinkGauges(bool blinking) {
    blinking ? parts_->infoBar.setGaugeYokoku() : parts_->infoBar.delGaugeYokoku();
}

void StoryScreen::showItemBtn(bool shown) {
    // Changes the clip's visibility only; the button is neither opened nor closed by it.
    parts_->itemBtn.clip.setVisible(shown);
}

void StoryScreen::openAtGauge(int segments) {
    // The bar goes even if there are no segments: openAtGauge(0) clears the top of the screen and
    // shows no gauge.
    closeInfoBar();
    if (segments <= 0) return;
    parts_->atGauge._set(segments);
    parts_->atGauge._open();
}

// Does not bring the top bar back; that takes a separate openInfoBar, which succeeds only once the
// gauge is no longer active.
void StoryScreen::closeAtGauge() {
    parts_->atGauge._close();
}

void StoryScreen::markAtGauge() {
    parts_->atGauge.setYokoku();
}

void StoryScreen::damageAtGauge(int flag) {
    // Only flag 1 shakes the screen, but the gauge hears of every flag, since the others clear its
    // mark.
    if (flag == 1) scene_.startVibration(kDamageShakePixels, kDamageShakeSeconds);
    parts_->atGauge.damage(flag);
}

void StoryScreen::openBlackFade() {
    parts_->blackFade._open();
}

void StoryScreen::playSavingBadge() {
    parts_->saveBadge.play();
}

bool StoryScreen::isSerifBoardOpen() const {
    return parts_->serifBoard._isActive();
}

bool StoryScreen::isFading() const {
    return parts_->blackFade._isActive();
}

bool StoryScreen::isItemBtnActive() const {
    return parts_->itemBtn._isActive();
}

bool StoryScreen::isMapBtnActive() const {
    return parts_->mapBtn._isActive();
}

} // namespace engine
