#pragma once

#include "title/collection/DataBoard.h"

namespace title {

class TitleScene;

// The board of stills, on two pages. An unlocked one opens in the viewer.
class DataBoard1 : public DataBoard {
public:
    DataBoard1(platform::Clip& clip, app::Main& main, TitleScene& scene);

    void _init() override;
    void _reload() override;

private:
    void choose(int entry) override;
    void turnPage(int step);

    TitleScene& scene;
};

} // namespace title
