/*
 * Plays by looking afresh at the scene and its topmost dialog on each turn and making the one tap
 * that leads onward. The watching half turns the scene's state into the section, page and ending
 * kept here, and reports changes through onEvent; the acting half uses them to choose a tap, at
 * most one turn in every `pace` frames. Overlays are closed first, then the story or the title
 * gets its turn. The plan is asked once per section, and its answer holds until the section
 * changes.
 */
#include "player/Player.h"

#include <algorithm>
#include <utility>

#include "app/Main.h"
#include "dialogs/EndingPop.h"
#include "dialogs/HappyEndPop.h"
#include "dialogs/ItemPop.h"
#include "dialogs/LimitQPop.h"
#include "dialogs/SelectPop.h"
#include "dialogs/TPPop.h"
#include "engine/GameScene.h"
#include "platform/display/TextField.h"
#include "player/Finger.h"
#include "screen/phone/PhonePop.h"
#include "title/TitleScene.h"
#include "title/collection/DataPop.h"

namespace autoplay {
namespace {

using engine::GameScene;
using engine::ItemPro;
using title::TitleScene;

constexpr int kPatienceFrames = 120 * app::Main::FRAME_RATE;
constexpr int kMostRetries = 50;

// A dialog may have one of its own on top, as the chapter map has its confirmation.
const dialogs::PopUp* topDialogOf(const platform::Clip& owner) {
    // Later children count as lying higher, so the last open dialog wins, and the search then goes
    // on inside it.
    const dialogs::PopUp* top = nullptr;
    for (const platform::Node* child : owner.children()) {
        const auto* dialog = child->visible() ? dynamic_cast<const dialogs::PopUp*>(child) : nullptr;
        if (dialog && !dialog->isClosed()) top = dialog;
    }
    const dialogs::PopUp* inner = top ? topDialogOf(*top) : nullptr;
    return inner ? inner : top;
}

// Declines a question, or closes a page; a card without buttons takes a tap anywhere.
void dismiss(const dialogs::PopUp& dialog) {
    // A tap that finds nothing to press returns false and lets the next one try.
    if (tap(dialog, "no_btn") || tap(dialog, "close_btn")) return;
    tap(dialog);
}

// Closes the launch ad, the app wall or the LINE dialog, and tells whether one was up.
bool closeOverlay(const app::Main& main) {
    for (const platform::Node* child : main.children()) {
        const auto* clip = dynamic_cast<const platform::Clip*>(child);
        if (!clip) continue;
        if (clip->symbol() == "services/Appjisha" && tap(*clip, "close_btn")) return true;
        if (tap(*clip, "ad_waku.close_btn") || tap(*clip, "linePop.dialogMC.backBtn")) return true;
    }
    return false;
}

} // namespace

void Player::play() {
    watch();
    ++framesOnPage_;
    // Idle frames are counted only when neither an ending nor loading holds play back. With a pace
    // of 20, nineteen calls return here and the twentieth acts.
    if (ending_ || main_.sceneChanger.loadingMC() || ++framesIdle_ < pace) return;
    framesIdle_ = 0;
    const dialogs::PopUp* dialog = topDialog();
    if (dialog && !dialog->_isActive()) return; // It is closing.
    onLook();
    if (closeOverlay(main_)) return;
    if (GameScene* scene = storyScene()) {
        playStory(*scene);
    } else if (const auto* title = dynamic_cast<const TitleScene*>(main_.sceneChanger.nowScene())) {
        playTitle(*title);
    }
    // The tap may have changed the section or brought up an end, which is reported in this same
    // frame.
    watch();
}

void Player::watch() {
    const GameScene* scene = storyScene();
    if (!scene || !scene->section || !scene->section->started()) {
        // Forgetting the section makes the next one count as new even if it has the same number,
        // and dropping the ending lets play act again.
        sectionNo_ = -1;
        ending_.reset();
        return;
    }
    followSection(*scene);

    // The exchange runs only while the dialog is up, so one bad end is reported once, until
    // followSection clears the flag for a new section.
    if (GameScene::isActive(scene->happyEnd_pop) && !std::exchange(atBadEnd_, true)) {
        onEvent("bad-end " + std::to_string(engine::EndPro::getBadEndNo(sectionNo_)));
    }
    if (GameScene::isActive(scene->ending_pop) && !ending_) {
        ending_ = scene->section->getEndNo();
        onEvent("ending " + std::to_string(*ending_) + " gauges " + std::to_string(main_.gaugePoint[0]) +
                " " + std::to_string(main_.gaugePoint[1]));
    }
}

// Only play counts frames, at the title and during loading too, and only a new page clears them.
// Retries add up over the player's whole life, so the 51st makes it stuck.
bool Player::stuck() const {
    return framesOnPage_ > kPatienceFrames || retries_ > kMostRetries;
}

std::string Player::view() const {
    const platform::Clip* shown = main_.sceneChanger.nowScene();
    if (const GameScene* scene = storyScene(); scene && scene->phone->_isActive())
        shown = &scene->phone->clip;
    if (const dialogs::PopUp* dialog = topDialog()) shown = dialog;
    const std::string symbol = shown ? shown->symbol() : "";
    // "services/Appjisha" gives "Appjisha". Without a slash rfind returns npos, which wraps to 0
    // when 1 is added, and the whole name stays.
    return symbol.substr(symbol.rfind('/') + 1);
}

GameScene* Player::storyScene() const {
    return main_.sceneChanger.isLeaving() ? nullptr : dynamic_cast<GameScene*>(main_.sceneChanger.nowScene());
}

const dialogs::PopUp* Player::topDialog() const {
    const platform::Clip* scene = main_.sceneChanger.nowScene();
    return scene && !main_.sceneChanger.isLeaving() ? topDialogOf(*scene) : nullptr;
}

// Skips the movie, sees off the prompts, and then continues, starts, or picks the ending to replay.
void Player::playTitle(const TitleScene& scene) {
    const dialogs::PopUp* dialog = topDialog();
    if (!dialog) {
        if (scene.moviePlayFlg != TitleScene::Movie::kOver) {
            tap(scene, "demo_mc");
        } else {
            tap(scene, replay ? "data_btn" : main_.gameStartFlg ? "start_btn" : "reset_btn");
        }
    } else if (!dialog->isOpened()) {
        return;
    } else if (dialog == scene.endReview_pop) {
        tap(*dialog, "btn1");
    } else if (dialog == scene.data_pop && replay) {
        // If the icon can't be reached, its tab is tapped instead, and a later turn tries the icon
        // again.
        if (!tap(*dialog, "data_board2.icon" + std::to_string(*replay))) tap(*dialog, "tab2");
    } else {
        dismiss(*dialog);
    }
}

void Player::followSection(const GameScene& scene) {
    if (scene.section->sectionNo() != sectionNo_) {
        sectionNo_ = scene.section->sectionNo();
        // No page has this number, so the first page of the new section restarts the count of
        // frames even if its number equals the last one's.
        pageNo_ = -1;
        branch_.reset();
        atBadEnd_ = false;
        onEvent("section " + std::to_string(sectionNo_));
    }
    if (std::exchange(pageNo_, scene.section->nowPageNo) != scene.section->nowPageNo) framesOnPage_ = 0;
}

void Player::playStory(GameScene& scene) {
    if (const dialogs::PopUp* dialog = topDialog()) {
        // A dialog that is still opening gets no tap, and nothing beneath it does either.
        if (dialog->isOpened()) answerDialog(scene, *dialog);
    } else {
        tap(scene, scene.isSerifBoardOpen() ? "serif_board" : "tap_field");
    }
}

void Player::answerDialog(GameScene& scene, const dialogs::PopUp& dialog) {
    if (&dialog == scene.select_pop) {
        // Branches count from 0, so a plan that gives 1 taps "sentakushi1".
        const int answers = static_cast<int>(engine::SectionPro::getNextSecNoArray(sectionNo_)->size());
        tap(dialog, "sentakushi" + std::to_string(branch(answers)));
    } else if (&dialog == scene.limitQ_pop) {
        // For a timeout nothing is tapped, and the question is left to run out.
        if (branch(2) != GameScene::LIMITQ_SELECT_TIMEOUT)
            tap(dialog, "sentakushi" + std::to_string(branch(2)));
    } else if (&dialog == scene.tp_pop) {
        tap(dialog, "tap" + std::to_string(branch(2)));
    } else if (&dialog == scene.item_pop &&
               scene.section->page().selectType == engine::Page::SELECT_TYPE_ITEM) {
        presentEvidence(dialog);
    } else if (&dialog == scene.item_pop) {
        tap(dialog, "haikei_mc");
    } else if (&dialog == scene.happyEnd_pop) {
        // Only a retry whose button could be pressed counts towards being stuck.
        if (tap(dialog, "_in.retry_btn")) ++retries_;
    } else {
        dismiss(dialog);
    }
}

// Turns the carousel, by the name on show, until the wanted item is in the middle.
void Player::presentEvidence(const dialogs::PopUp& list) {
    const auto& held = main_.itemManager.getItemArray();
    auto wanted = std::ranges::find(held, ItemPro::getEvidenceFor(sectionNo_));
    // Any branch but 0 presents a neighbour of the right item: the second if the right one is
    // first, else the one before it, so place 3 becomes place 2. This needs a second item to be
    // held.
    if (branch(2) != 0 && held[1] != ItemPro::ITEM_NONE) wanted += wanted == held.begin() ? 1 : -1;
    const auto shown =
        std::ranges::find(held, list.text("select_btn.name_text").text(), ItemPro::getItemName);
    // Each turn makes one step. With place 1 on show and place 3 wanted, it taps next twice and
    // then selects.
    tap(list, shown == wanted ? "select_btn" : shown < wanted ? "next_btn" : "prev_btn");
}

int Player::branch(int optionCount) {
    // Asking the plan again would use up another of its branches or draw another number, while a
    // dialog may take several turns and several calls to answer. The option count matters only on
    // the first call in a section.
    if (!branch_) branch_ = plan_.choose(sectionNo_, optionCount);
    return *branch_;
}

} // namespace autoplay
