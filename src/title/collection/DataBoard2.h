#pragma once

#include "title/collection/DataBoard.h"

namespace title {

class TitleScene;

// The board of endings, in their two groups. A cleared one is played again.
class DataBoard2 : public DataBoard {
public:
    DataBoard2(platform::Clip& clip, app::Main& main, TitleScene& scene);

    void _reload() override;

private:
    void choose(int entry) override;

    TitleScene& scene;
};

} // namespace title
