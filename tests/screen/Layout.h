#pragma once

#include <gmock/gmock.h>

#include "platform/display/TextField.h"
#include "support/Game.h"

namespace support {

// The story screen's layout with no story behind it, so that a test can drive one part by hand.
class Layout : public Game {
public:
    Layout() : Game({}, [](app::Main& main, int) { return std::make_unique<BareScene>(main.stage()); }) {
        settle();
    }

    platform::Clip& clip(std::string_view path) { return main().sceneChanger.nowScene()->clip(path); }

    // Steps the game and the part together.
    template <typename Part>
    void run(Part& part, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            step();
            part.play_loop();
        }
    }

private:
    struct BareScene : app::Scene {
        explicit BareScene(platform::Stage& stage) : Scene(stage, "screen/GameScene") {}
        void _start() override {}
        void _remove() override {}
    };
};

} // namespace support
