#pragma once

#include "title/prompts/Prompt.h"

namespace title {

// After the first ending: how to reach the others.
class Tuto3Pop : public Prompt {
public:
    Tuto3Pop(app::Main& main, TitleScene& scene) : Prompt(main, scene, "Tuto3Pop", 0.5) {}

    void _init() override;
};

} // namespace title
