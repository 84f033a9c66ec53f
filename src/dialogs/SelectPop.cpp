#include "dialogs/SelectPop.h"

#include "app/Main.h"
#include "engine/GameScene.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

namespace {

constexpr double kOrbitGap = 60;

} // namespace

SelectPop::SelectPop(app::Main& main, engine::GameScene& scene)
    : QuestionPop(main, scene, "dialogs/SelectPop", kOrbitGap) {}

void SelectPop::_set(int chapterNo, int questionNo) {
    kanoPArray = main.questionTable.getKanoPArray(chapterNo, questionNo);
    galPArray = main.questionTable.getGalPArray(chapterNo, questionNo);
    setAnswers(main.questionTable.getAnsArray(chapterNo, questionNo));
}

void SelectPop::answer(int index) {
    choose(index, Sentakushi::Effect::Cursor);
    playSound(SeRegister::SE_SELECT);
    scene.closeSelectPop();
}

void SelectPop::call_closed() {
    QuestionPop::call_closed();
    if (const int points = pointsOfAnswer(kanoPArray))
        scene.setYokokuCharaP(app::Main::CHARA_NO_KANO, points);
    if (const int points = pointsOfAnswer(galPArray)) scene.setYokokuCharaP(app::Main::CHARA_NO_GAL, points);
    scene.setSelectNo(sentakuNo);
    scene.toNext();
}

} // namespace dialogs
