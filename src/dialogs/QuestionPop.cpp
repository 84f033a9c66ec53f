#include "dialogs/QuestionPop.h"

#include <cmath>
#include <numbers>

#include "app/Main.h"
#include "app/common/MyUtil.h"

namespace dialogs {

namespace {

constexpr int kFramesPerBubble = 10;
constexpr int kFullTurn = 360;

} // namespace

QuestionPop::QuestionPop(app::Main& main, engine::GameScene& scene, const std::string& symbol,
                         double orbitGap)
    : PopUp(main, symbol, 0.2, 0.2, FADE_TYPE_CANCEL), scene(scene), orbitGap_(orbitGap) {
    for (int i = 0; i < SENTAKUSHI_NUM_MAX; ++i) sentaku.emplace_back(clip("sentakushi" + std::to_string(i)));
    onCue("closed", [this] { call_closed(); });
}

void QuestionPop::_init() {
    for (int i = 0; i < SENTAKUSHI_NUM_MAX; ++i) {
        onPress(sentaku[i].clip().name(), [this, i] {
            if (isOpened()) answer(i);
        });
    }
}

void QuestionPop::setAnswers(const std::vector<std::string>* answers) {
    // The bubbles of the last question may still be fading.
    for (Sentakushi& bubble : sentaku) bubble.clearText();
    sentakuNum = 0;
    if (!answers) return;
    for (const std::string& answer : *answers) {
        if (answer.empty() || sentakuNum == SENTAKUSHI_NUM_MAX) break;
        sentaku[sentakuNum++].setText(answer);
    }
    setSentakuPosition();
}

void QuestionPop::setSentakuPosition() {
    const int first = app::MyUtil::xGetRandom(1, kFullTurn);
    for (int i = 0; i < sentakuNum; ++i) {
        orbits_[i] = {orbitGap_ + sentaku[i].size() / 2.0, first + kFullTurn / sentakuNum * i};
        place(i);
    }
}

void QuestionPop::place(int index) {
    const auto [radius, degrees] = orbits_[index];
    const double angle = degrees * 2 * std::numbers::pi / kFullTurn;
    sentaku[index].clip().setPosition({STD_X + radius * std::cos(angle), STD_Y + radius * std::sin(angle)});
}

void QuestionPop::_open() {
    PopUp::_open();
    gotoAndPlay("OPEN");
    dispCnt = 0;
    sentakuCnt = 0;
}

void QuestionPop::_close() {
    PopUp::_close();
    gotoAndPlay("CLOSE");
}

void QuestionPop::call_closed() {
    PopUp::call_closed();
    for (Sentakushi& bubble : sentaku) bubble.clearText();
}

void QuestionPop::play_loop() {
    if (isClosed()) return;
    for (int i = 0; i < sentakuNum; ++i) {
        if (stat != STAT_CLOSING || i != sentakuNo) {
            orbits_[i].degrees = (orbits_[i].degrees + orbitSpeed()) % kFullTurn;
            place(i);
        }
        sentaku[i].play_loop();
    }
    if (stat == STAT_OPENING) showNextBubble();
}

void QuestionPop::showNextBubble() {
    if (sentakuCnt == sentakuNum) {
        call_opened();
    } else if (++dispCnt % kFramesPerBubble == 0) {
        sentaku[sentakuCnt++]._open();
    }
}

void QuestionPop::choose(int index, Sentakushi::Effect effect) {
    sentakuNo = index;
    for (int i = 0; i < sentakuNum; ++i) {
        if (i != index) sentaku[i].notSelect();
    }
    sentaku[index].select(effect);
}

void QuestionPop::dismissAnswers() {
    for (int i = 0; i < sentakuNum; ++i) sentaku[i].notSelect();
}

int QuestionPop::pointsOfAnswer(const std::vector<int>* row) const {
    return row && sentakuNo < std::ssize(*row) ? (*row)[sentakuNo] : 0;
}

} // namespace dialogs
