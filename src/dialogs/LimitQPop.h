#pragma once

#include "dialogs/QuestionPop.h"

namespace dialogs {

// A question against the clock, whose answers circle faster with every second. An answer or the time-out
// moves the story on at once, while the dialog is still closing.
class LimitQPop : public QuestionPop {
public:
    LimitQPop(app::Main& main, engine::GameScene& scene);

    static constexpr int TIME_LIMIT = 6;

    void _set(int chapterNo, int questionNo);
    void _open() override;
    void play_loop() override;

private:
    void call_opened() override;
    void answer(int index) override;
    int orbitSpeed() const override { return -speedKaiten; }
    void countSecond();
    void timeOut();

    platform::Clip& count_mc;
    const std::vector<int>* pointArray = nullptr;
    int speedKaiten = SPEED_KAITEN;
    int timeLimitCnt = 0;
    int frameCnt = 0;
};

} // namespace dialogs
