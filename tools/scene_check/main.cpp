// Builds every scene and every dialog of the game on the headless host, and takes each dialog through its
// opening and its closing, so that each child, label and cue that the code asks a clip for is asked for once.
// A clip that lacks one fails the build with its file. See docs/clips.md.
#include "app/Main.h"

#include <iostream>

#include "dialogs/DayStartPop.h"
#include "dialogs/EndingPop.h"
#include "dialogs/GaugeEffPop.h"
#include "dialogs/GaugePop.h"
#include "dialogs/HappyEndPop.h"
#include "dialogs/ItemGetPop.h"
#include "dialogs/ItemPop.h"
#include "dialogs/LimitQPop.h"
#include "dialogs/SelectPop.h"
#include "dialogs/TPPop.h"
#include "dialogs/TitleBackPop.h"
#include "engine/Characters.h"
#include "engine/GameScene.h"
#include "engine/MapPro.h"
#include "platform/ContentError.h"
#include "platform/files/memory/MemoryFileSystem.h"
#include "platform/host/HeadlessHost.h"
#include "screen/map/Map2Pop.h"
#include "screen/map/MapPop.h"
#include "title/TitleScene.h"
#include "title/collection/StillPop.h"

namespace {

using app::Main;
using dialogs::PopUp;
using engine::GameScene;
using engine::SectionPro;

// More than any dialog takes to open or to close, or the title's movie to end.
constexpr int kMostFrames = 600;
// Long enough for what an open dialog counts: a timed question's first seconds, a gauge's count.
constexpr int kFramesOpen = 90;
// A section in the middle of a day, which opens no card of its own.
constexpr int kQuietSection = 8;
constexpr int kQuietChapter = 1;
constexpr int kQuestion = 2;
constexpr int kTimedQuestion = 0;
constexpr int kGaugeSegments = 3;
constexpr std::string_view kRoads[] = {"ひだり", "みぎ"};

class Check {
public:
    // With `framed`, the ad slots load, and the dialogs show the layout that frames an ad.
    explicit Check(bool framed) {
        if (framed) host_.http.answer("/ad/", "<title>ad</title><body></body>");
        main_ = &host_.platform.stage.root().add<Main>(host_.platform);
        settle();
        if (main_->sinsaCheck() != framed)
            throw std::runtime_error("the ad slots did not answer as expected");
    }

    void title() {
        for (const int stage : {0, 1, 2}) {
            main_->gameStartFlg = stage > 0;
            main_->endClearFlg[0] = main_->stillClearFlg[0] = stage > 1;
            enter(Main::SCENE_TITLE);
            auto& scene = dynamic_cast<title::TitleScene&>(*main_->sceneChanger.nowScene());
            stepUntil([&] { return scene.moviePlayFlg == title::TitleScene::Movie::kOver; });
            answerEveryCue();
            if (stage < 2) continue;
            scene.still_pop->_set(0);
            for (PopUp* dialog : scene.popUpList) {
                if (dialog != scene.map_pop) exercise(*dialog);
            }
            mapEveryChapter(*scene.map_pop);
            main_->openAppWall();
            step(kFramesOpen);
        }
    }

    // Each dialog in a scene of its own, for what a closing reports moves the story on.
    void story() {
        for (std::size_t index = 0;; ++index) {
            GameScene& scene = startAt(kQuietSection);
            buildEveryDialog(scene);
            if (index == scene.popUpList.size()) return storyScreen(scene);
            PopUp& dialog = *scene.popUpList[index];
            if (&dialog == scene.map_pop) {
                mapEveryChapter(*scene.map_pop);
            } else {
                prepare(scene, dialog);
                exercise(dialog);
            }
        }
    }

    void replay() {
        main_->endClearFlg[0] = 1;
        enter(Main::SCENE_GAME2);
    }

private:
    void step(int frames = 1) { host_.step(frames); }

    void stepUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < kMostFrames && !condition(); ++frame) step();
    }

    void settle() {
        stepUntil([&] { return !main_->sceneChanger.loadingMC(); });
        answerEveryCue();
    }

    void enter(int sceneNo) {
        main_->moveScene(sceneNo);
        answerEveryCue(); // the loading clip's, which is there only now
        settle();
    }

    GameScene& startAt(int sectionNo) {
        main_->chapterNo = kQuietChapter;
        main_->sectionNo = sectionNo;
        main_->sequenceNo = 0;
        main_->gameStartFlg = main_->startPopFlg = 1;
        main_->savePlayData(0);
        enter(Main::SCENE_GAME);
        return *main_->gameScene;
    }

    // The parts of the story screen that open by themselves: the phone with its threads, the AT gauge.
    void storyScreen(GameScene& scene) {
        scene.openPhone();
        step(kFramesOpen);
        for (const bool fromPlayer : {false, true}) scene.phone_addTalk(engine::kKano, fromPlayer, "…");
        scene.phone_toTalk(engine::kKano);
        step(kFramesOpen);
        scene.phone_toPhone(engine::kKano);
        step(kFramesOpen);
        scene.phone_toList();
        scene.closePhone();
        scene.openAtGauge(kGaugeSegments);
        step(kFramesOpen);
        scene.closeAtGauge();
        step(kFramesOpen);
        answerEveryCue();
    }

    static void buildEveryDialog(GameScene& scene) {
        scene.built(scene.atStart_pop), scene.built(scene.atFail_pop), scene.built(scene.atClear_pop);
        scene.built(scene.atTimeout_pop), scene.built(scene.happyEnd_pop), scene.built(scene.ending_pop);
        scene.built(scene.gaugeEff_pop), scene.built(scene.continue_pop), scene.built(scene.dayStart_pop);
        scene.built(scene.start_pop), scene.built(scene.tuto1_pop), scene.built(scene.tuto2_pop);
    }

    // Gives a dialog what its scene gives it before an opening.
    void prepare(GameScene& scene, PopUp& dialog) {
        using namespace dialogs;
        if (auto* select = dynamic_cast<SelectPop*>(&dialog)) select->_set(kQuietChapter, kQuestion);
        if (auto* timed = dynamic_cast<LimitQPop*>(&dialog)) timed->_set(kQuietChapter, kTimedQuestion);
        if (auto* turn = dynamic_cast<TPPop*>(&dialog)) turn->_set("", kRoads);
        if (auto* gauge = dynamic_cast<GaugePop*>(&dialog)) gauge->_set(2, main_->gaugePoint, {1, -1});
        if (auto* effect = dynamic_cast<GaugeEffPop*>(&dialog)) effect->_set(main_->gaugePoint);
        if (auto* found = dynamic_cast<ItemGetPop*>(&dialog)) found->_set(1);
        if (auto* items = dynamic_cast<ItemPop*>(&dialog)) items->_set(main_->itemManager, 0);
        if (auto* day = dynamic_cast<DayStartPop*>(&dialog)) day->_set(1);
        if (auto* ending = dynamic_cast<EndingPop*>(&dialog)) ending->_set(0);
        if (auto* badEnd = dynamic_cast<HappyEndPop*>(&dialog)) badEnd->_set(0);
        if (auto* back = dynamic_cast<TitleBackPop*>(&dialog)) back->_set(scene.playMode);
        if (auto* glide = dynamic_cast<screen::Map2Pop*>(&dialog)) {
            glide->_set1(kQuietChapter, kQuietSection);
            glide->_set2(kQuietSection + 1, screen::Map2Pop::kTutorial);
        }
    }

    void exercise(PopUp& dialog) {
        dialog._open();
        stepUntil([&] { return dialog.isOpened(); });
        step(kFramesOpen);
        answerEveryCue();
        if (dialog._isActive()) dialog._close();
        stepUntil([&] { return dialog.isClosed(); });
    }

    // A cue that the code has renamed, or a clip, would be called and go unheard.
    void answerEveryCue() {
        const std::vector<std::string> unanswered = host_.platform.stage.root().unansweredCues();
        if (!unanswered.empty()) throw platform::ContentError(unanswered.front());
    }

    // Every chart, with every section passed, and the confirmation of a jump.
    void mapEveryChapter(screen::MapPop& map) {
        for (int sectionNo = 0; sectionNo < SectionPro::SECTION_NUM; ++sectionNo) {
            main_->secInFlgArray[sectionNo] = SectionPro::hasSection(sectionNo);
        }
        for (int chapter = 0; chapter < engine::MapPro::MAP_NUM; ++chapter) {
            map._set(chapter, main_->secInFlgArray, main_->sequenceArray, main_->sequenceNo);
            map._open();
            stepUntil([&] { return map.isOpened(); });
            // A jump point's board, with its scroll bar.
            if (const platform::Node* point = firstShown(map, "_btn"))
                host_.tap(point->stageBounds().centre());
            step(kFramesOpen);
            map._close();
            stepUntil([&] { return map.isClosed(); });
        }
        map.openLoadKakuninPop(kQuietSection);
        step(kFramesOpen);
        map.closeLoadKakuninPop();
        step(kFramesOpen);
    }

    static const platform::Node* firstShown(const platform::Clip& clip, std::string_view name) {
        for (const platform::Node* child : clip.children()) {
            if (!child->shown()) continue;
            if (child->name() == name) return child;
            const auto* inner = dynamic_cast<const platform::Clip*>(child);
            if (const platform::Node* found = inner ? firstShown(*inner, name) : nullptr) return found;
        }
        return nullptr;
    }

    platform::MemoryFileSystem disk_;
    platform::HeadlessHost host_{disk_};
    Main* main_ = nullptr;
};

} // namespace

int main() try {
    for (const bool framed : {false, true}) {
        Check check(framed);
        check.title();
        check.story();
        check.replay();
    }
} catch (const platform::ContentError& error) {
    std::cerr << error.what() << '\n';
    return 1;
} catch (const std::exception& error) {
    std::cerr << "scene_check: " << error.what() << '\n';
    return 1;
}
