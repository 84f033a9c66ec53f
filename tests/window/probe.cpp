// A window with one button that turns over when pressed, for window_test.sh to tap.
#include <iostream>

#include "platform/host/DesktopHost.h"

int main(int, char** argv) {
    using namespace platform;
    DesktopHost host({"probe", "clips/app/icon", argv[1]});
    Stage& stage = host.platform().stage;
    Clip& button = stage.root().add<Clip>(stage, "kit/Button");
    button.setPosition(kStageRect.centre());
    button.on(Pointer::Press, [&](const PointerEvent&) { button.setRotation(button.rotation() + 90); });
    Connection first = host.framed.connect([&](const DesktopHost::FrameReport& frame) {
        if (!frame.drawn) return;
        std::cout << "drawn" << std::endl;
        first.reset();
    });
    host.run();
}
