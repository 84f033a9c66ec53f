/*
 * Runs the title from its opening movie to the player's choice. The constructor builds the dialogs
 * and lays out the buttons, then _start connects the input, prepares the dialogs and starts the
 * movie, whose cues reveal the menu. moviePlayFlg moves from kWaiting through kSkippable and
 * kFinishing to kOver, and menu presses count only in that last state. On each frame play_loop
 * runs the dialogs and fades the menu, and until the movie is over it also holds it under the
 * launch ad.
 */
#include "title/TitleScene.h"

#include <algorithm>
#include <utility>

#include "app/Main.h"
#include "app/common/MyUtil.h"
#include "platform/display/Stage.h"
#include "services/Services.h"
#include "sound/SeRegister.h"
#include "title/collection/DataPop.h"
#include "title/prompts/ReviewPops.h"

namespace title {
namespace {

using app::Main;
using platform::Pointer;
using sound::SeRegister;

constexpr int kTitleMusic = 30;
// A full fade takes seven frames: six steps bring 1 down to 0.1, and the seventh is clamped to 0.
constexpr double kMenuFadeStep = 0.15;
// Whoever gave the warmest answer is asked for a review after every new ending, the others from this many on.
constexpr int kEndingsBeforeReview = 4;

} // namespace

TitleScene::TitleScene(Main& main) : TitleDialogs(main) {
    buildDialogs(*this);
    fitLayout();
}

// Without a started game the frame is FRAME_NEW, whatever is unlocked. In a started one, a single
// still or ending is enough for FRAME_FULL.
void TitleScene::fitLayout() {
    gotoAndStop(!main.gameStartFlg ? "FRAME_NEW" : hasCollection() ? "FRAME_FULL" : "FRAME_STARTED");
    // The moves are relative, so this must run once per scene. With stdY at 40, the upper nodes
    // move by 20 and the lower ones by -20.
    for (const char* upper : {"setting_btn", "jisha_btn"}) child(upper).moveBy(0, main.stdY / 2.0);
    for (const char* lower : {"lineBtn", "p_btn", "demo_mc.skip_hint"})
        child(lower).moveBy(0, -main.stdY / 2.0);
}

void TitleScene::_start() {
    listenToMenu();
    listenToLinks();
    // Dialogs are initialised before the frame handler is connected, since play_loop runs each of
    // them on every frame.
    for (dialogs::PopUp* dialog : popUpList) dialog->_init();
    frames_ = stage().onFrame([this] { play_loop(); });
    // The prompts that the menu may open all at once after an ending, and those that follow their answers.
    if (main.gameStartFlg && hasCollection()) {
        stage().prepareToShow(
            {dataRelease_pop, endReview_pop, endReview2_pop, endReview3_pop, review_pop, tuto_pop3});
    }
    startDemoMovie();
}

void TitleScene::stopAd() {
    main.ad_fotter._stop();
}

void TitleScene::_remove() {
    // Dropped first, so that no frame runs a dialog that has already been removed.
    frames_.reset();
    stopAd();
    for (dialogs::PopUp* dialog : popUpList) dialog->_remove();
}

void TitleScene::listenToMenu() {
    // Shared by the buttons that just open something. The TAP frame is looked up once, when the
    // handler is made, and captured by it.
    const auto opens = [this](const char* button, std::function<void()> open) {
        Clip& pressed = clip(button);
        onMenuPress(button, [this, &pressed, tap = pressed.frameOf("TAP"), open = std::move(open)] {
            main.seMaster.playSound(SeRegister::SE_CLICK);
            pressed.gotoAndPlay(tap);
            open();
        });
    };
    opens("select_btn", [this] { openMapPop(); });
    opens("data_btn", [this] { openDataPop(); });
    opens("setting_btn", [this] { openSettingPop(); });
    opens("jisha_btn", [this] { main.openAppWall(); });
    onMenuPress("start_btn", [this] { continueGame(); });
    Clip& reset = clip("reset_btn");
    onMenuPress("reset_btn", [this, &reset, tap = reset.frameOf("TAP")] {
        // Before the first game this button starts one at once. Later it only opens the question
        // about a reset.
        if (!main.gameStartFlg) return toGame();
        openResetPop();
        reset.gotoAndPlay(tap);
    });
}

void TitleScene::listenToLinks() {
    child("p_btn").on(Pointer::Press, [this](const auto&) {
        app::MyUtil::webOpen("https://" + main.web_domain + "/app_p/privacy.html");
    });
    Node& lineBtn = child("lineBtn");
    // A release counts only after a press that has not left the button since. The exchange below
    // also clears the mark, so one press gives at most one action.
    lineBtn.on(Pointer::Press, [this](const auto&) { linePressed_ = true; });
    lineBtn.on(Pointer::Leave, [this](const auto&) { linePressed_ = false; });
    lineBtn.on(Pointer::Release, [this](const auto&) {
        if (std::exchange(linePressed_, false)) onLineButton();
    });
}

// The state is tested at each press and not on connecting, so handlers can be attached before the
// movie has started.
void TitleScene::onMenuPress(std::string_view button, std::function<void()> action) {
    child(button).on(Pointer::Press, [this, action = std::move(action)](const auto&) {
        if (moviePlayFlg == Movie::kOver) action();
    });
}

void TitleScene::play_loop() {
    // Runs in every movie state, because the openMenu3 cue can open prompts while the movie still
    // plays.
    for (dialogs::PopUp* dialog : popUpList) dialog->play_loop();
    fadeMenu();
    if (moviePlayFlg == Movie::kOver) return;
    for (Clip* film : {&demo_mc, &demo_mc.clip("smapho_mc")}) {
        // Asked again on every frame, so the movie goes on at the first frame that finds the ad
        // gone.
        main.services->isLaunchAdUp() ? film->stop() : film->play();
    }
}

// The menu would stick out from under a dialog's edge, so it makes way.
void TitleScene::fadeMenu() {
    // linePop is null until the LINE button is first used, hence the test before visible.
    const bool covered =
        (linePop && linePop->visible()) || std::ranges::any_of(popUpList, &dialogs::PopUp::_isActive);
    for (const char* name : {"start_btn", "select_btn", "reset_btn", "data_btn"}) {
        Node& button = child(name);
        button.setAlpha(std::clamp(button.alpha() + (covered ? -kMenuFadeStep : kMenuFadeStep), 0.0, 1.0));
    }
}

// Cues are connected before playback begins, so none can pass unheard. The start and select
// buttons are revealed only in a started game.
void TitleScene::startDemoMovie() {
    onCue("finishing", [this] { moviePlayFlg = Movie::kFinishing; });
    onCue("openMenu0", [this] {
        if (main.gameStartFlg) reveal("start_btn");
    });
    onCue("openMenu1", [this] {
        if (main.gameStartFlg) reveal("select_btn");
    });
    onCue("openMenu2", [this] { reveal("reset_btn"); });
    onCue("openMenu3", [this] { openMenu3(); });
    onCue("openMenu4", [this] { reveal("setting_btn"); });
    onCue("openMenu5", [this] {
        reveal("jisha_btn");
        reveal("lineBtn");
    });
    onCue("endDemoMovie", [this] { endDemoMovie(); });
    demo_mc.on(Pointer::Press, [this](const auto&) { skipDemoMovie(); });

    moviePlayFlg = Movie::kSkippable;
    demo_mc.gotoAndPlay(2);
    main.bgmMaster.setMainSound(kTitleMusic);
}

void TitleScene::skipDemoMovie() {
    // The finishing cue sets kFinishing too, so neither a late press nor a second one can send the
    // movie back to FRAME_SKIP.
    if (moviePlayFlg != Movie::kSkippable) return;
    moviePlayFlg = Movie::kFinishing;
    demo_mc.gotoAndPlay(FRAME_SKIP);
}

void TitleScene::endDemoMovie() {
    // From here on onMenuPress lets presses through.
    moviePlayFlg = Movie::kOver;
    main.services->requestMovieUrl();
}

void TitleScene::reveal(std::string_view button) {
    clip(button).gotoAndPlay(2);
}

void TitleScene::openMenu3() {
    if (!main.gameStartFlg || !hasCollection()) return;
    reveal("data_btn");
    // Fills the boards now, ahead of the press on data_btn that opens them.
    data_pop->prepare();
    if (!main.dataReleaseFlg) openDataReleasePop();
    openEndingPrompts();
}

// Needs at least one cleared ending. endReview_pop is opened at each title until reviewAnke is
// set.
void TitleScene::openEndingPrompts() {
    const auto cleared = std::ranges::count(main.endClearFlg, 1);
    if (cleared == 0) return;
    if (!main.reviewAnke) openEndReviewPop();

    // Each ending is one occasion to ask for a review, and an entry uses up one occasion.
    for (int ending = 0; ending < engine::EndPro::END_NUM && !main.reviewFlg; ++ending) {
        if (!main.endClearFlg[ending] || main.endReviewPopFlg[ending]) continue;
        // With three endings cleared, an answer other than the warmest opens nothing. With four it
        // opens the review prompt.
        if (main.reviewAnke == kWarmestAnswer || (main.reviewAnke && cleared >= kEndingsBeforeReview)) {
            openReviewPop();
        }
        // The occasion is used up even if no prompt was opened. With endings 0 and 2 both new,
        // this entry takes 0 and leaves 2 for the next.
        main.saveEndReviewFlg(ending);
        break;
    }
    if (!main.firstEndPopFlg) openTuto3Pop();
}

bool TitleScene::hasCollection() const {
    return std::ranges::count(main.stillClearFlg, 1) + std::ranges::count(main.endClearFlg, 1) > 0;
}

void TitleScene::continueGame() {
    main.seMaster.playSound(SeRegister::SE_SELECT);
    main.moveScene(Main::SCENE_GAME);
    main.bgmMaster.setMainSound(0);
}

void TitleScene::toGame() {
    main.seMaster.playSound(SeRegister::SE_SELECT);
    // Once set, the reset button asks before it acts, and the next title reveals the start and
    // select buttons.
    main.gameStartFlg = 1;
    main.moveScene(Main::SCENE_GAME);
}

// main.playEndNo must be set before this call, as DataBoard2::choose does.
void TitleScene::toGame2() {
    main.moveScene(Main::SCENE_GAME2);
    main.bgmMaster.setMainSound(0);
}

void TitleScene::_restart() {
    main.moveScene(Main::SCENE_TITLE);
    main.bgmMaster.setMainSound(0);
    demo_mc.gotoAndStop(2);
}

void TitleScene::resetGameData() {
    // Deletion comes first, as otherwise it would take the newly created data with it.
    main.delAllGameData();
    main.createMainData();
    main.createGameData();
}

void TitleScene::onLineButton() {
    main.seMaster.playSound(SeRegister::SE_CLICK);
    // Kept so that fadeMenu can see whether the popup covers the menu.
    linePop = &main.services->openLinePop(*this);
}

} // namespace title
