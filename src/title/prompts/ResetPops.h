#pragma once

#include "title/prompts/Prompt.h"

namespace title {

// One of the three questions before all progress is wiped. Each has its yes in another place, and takes no
// answer once it is closing: a no cannot be followed by a yes.
class ResetQuestion : public Prompt {
protected:
    using Prompt::Prompt;

    void onYes(std::string_view sound, Action action);
    void onNo(Action close);
};

// The first question.
class ResetPop : public ResetQuestion {
public:
    ResetPop(app::Main& main, TitleScene& scene) : ResetQuestion(main, scene, "ResetPop") {}

    void _init() override;
};

// The second question.
class ResetKakuninPop : public ResetQuestion {
public:
    ResetKakuninPop(app::Main& main, TitleScene& scene) : ResetQuestion(main, scene, "ResetKakuninPop") {}

    void _init() override;
};

// The last question, whose yes wipes.
class ResetKakunin2Pop : public ResetQuestion {
public:
    ResetKakunin2Pop(app::Main& main, TitleScene& scene) : ResetQuestion(main, scene, "ResetKakunin2Pop") {}

    void _init() override;
};

} // namespace title
