#pragma once

#include "title/prompts/Prompt.h"

namespace title {

// The first of the three questions before all progress is wiped. Each has its yes in another place.
class ResetPop : public Prompt {
public:
    ResetPop(app::Main& main, TitleScene& scene) : Prompt(main, scene, "ResetPop") {}

    void _init() override;
};

// The second question.
class ResetKakuninPop : public Prompt {
public:
    ResetKakuninPop(app::Main& main, TitleScene& scene) : Prompt(main, scene, "ResetKakuninPop") {}

    void _init() override;
};

// The last question, whose yes wipes.
class ResetKakunin2Pop : public Prompt {
public:
    ResetKakunin2Pop(app::Main& main, TitleScene& scene) : Prompt(main, scene, "ResetKakunin2Pop") {}

    void _init() override;
};

} // namespace title
