#pragma once

#include "app/Scene.h"

namespace app {
class Main;
}

namespace title {

// The disclaimer with which every launch begins. It waits for the launch ad, plays once and gives way to the
// title. It takes no taps.
class FictionScene : public app::Scene {
public:
    explicit FictionScene(app::Main& main);

    void _start() override;
    void _remove() override { frames_.reset(); }

private:
    void play_loop();

    app::Main& main;
    platform::Clip& fiction = clip("fiction");
    bool started = false;
    platform::Connection frames_;
};

} // namespace title
