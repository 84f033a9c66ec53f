#pragma once

#include "title/prompts/Prompt.h"

namespace title {

// Announces the collection, once there is something in it.
class DataReleasePop : public Prompt {
public:
    DataReleasePop(app::Main& main, TitleScene& scene) : Prompt(main, scene, "DataReleasePop") {}

    void _init() override;

private:
    void call_opened() override;
};

} // namespace title
