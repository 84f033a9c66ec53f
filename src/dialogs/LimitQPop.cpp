/*
 * Adds a countdown to a question. _set loads the answers and their points, the opened callback
 * resets the clock, and the frame loop turns frames into seconds. Each second also raises
 * speedKaiten. The question ends either in answer, which reports a verdict, or in timeOut, which
 * moves the scene on itself.
 */
#include "dialogs/LimitQPop.h"

#include "app/Main.h"
#include "dialogs/Verdict.h"
#include "engine/GameScene.h"
#include "platform/display/TextField.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

namespace {

constexpr double kOrbitGap = 70;

} // namespace

LimitQPop::LimitQPop(app::Main& main, engine::GameScene& scene)
    : QuestionPop(main, scene, "dialogs/LimitQPop", kOrbitGap), count_mc(clip("count_mc")) {
    count_mc.setPosition({STD_X, STD_Y});
    letGoAsItCloses(); // an answer or the time-out is reported as the closing starts
}

void LimitQPop::_set(int chapterNo, int questionNo) {
    pointArray = main.questionTable.getLimQPointArray(chapterNo, questionNo);
    setAnswers(main.questionTable.getLimQAnsArray(chapterNo, questionNo));
    // Undoes the speed gained in an earlier question.
    speedKaiten = SPEED_KAITEN;
}

void LimitQPop::_open() {
    QuestionPop::_open();
    sentakuNo = engine::GameScene::LIMITQ_SELECT_TIMEOUT;
    count_mc.hide();
}

void LimitQPop::call_opened() {
    QuestionPop::call_opened();
    timeLimitCnt = 0;
    frameCnt = 0;
    count_mc.text("count_text").setText(std::to_string(TIME_LIMIT));
}

void LimitQPop::play_loop() {
    QuestionPop::play_loop();
    if (!isOpened()) return;
    // Tested before counting, so the 0 written by countSecond gets a frame on show before the
    // time-out.
    if (timeLimitCnt == TIME_LIMIT) {
        timeOut();
    } else if (++frameCnt > app::Main::FRAME_RATE) {
        countSecond();
    }
}

void LimitQPop::countSecond() {
    frameCnt = 0;
    ++timeLimitCnt;
    ++speedKaiten;
    // The counter stays hidden for the first second, so with a limit of 10 the first number seen
    // is 9.
    count_mc.show();
    count_mc.text("count_text").setText(std::to_string(TIME_LIMIT - timeLimitCnt));
    if (timeLimitCnt == TIME_LIMIT) {
        count_mc.clip("milli_mc").gotoAndStop(1);
    } else {
        count_mc.clip("milli_mc").gotoAndPlay(2);
        playSound(SeRegister::SE_AT_COUNT);
    }
}

// There is no answer to judge, so no verdict is reported; the flag and the choice are set before
// toNext moves the story on.
void LimitQPop::timeOut() {
    scene.closeLimitQPop();
    dismissAnswers();
    scene.setTimeoutFlg();
    scene.setSelectNo(engine::GameScene::LIMITQ_SELECT_TIMEOUT);
    scene.toNext();
}

void LimitQPop::answer(int index) {
    // Comes first, because pointsOfAnswer below is given no index and relies on the choice made
    // here.
    choose(index, Sentakushi::Effect::Burst);
    scene.closeLimitQPop();
    count_mc.clip("milli_mc").stop();
    reportVerdict(main, scene, index, pointsOfAnswer(pointArray));
}

} // namespace dialogs
