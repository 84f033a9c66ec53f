#pragma once

#include "dialogs/QuestionPop.h"

namespace dialogs {

// An ordinary question. The answer, and what it is worth to each woman, reaches the scene only when the
// closing animation has ended.
class SelectPop : public QuestionPop {
public:
    SelectPop(app::Main& main, engine::GameScene& scene);

    void _set(int chapterNo, int questionNo);

private:
    void call_closed() override;
    void answer(int index) override;
    int orbitSpeed() const override { return SPEED_KAITEN; }

    const std::vector<int>* kanoPArray = nullptr;
    const std::vector<int>* galPArray = nullptr;
};

} // namespace dialogs
