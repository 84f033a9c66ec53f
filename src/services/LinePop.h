#pragma once

#include "platform/display/Clip.h"

namespace app {
class Main;
}

namespace services {

// The dialog that offers the portal's LINE friend link. Its buttons wait for the end of its opening animation.
class LinePop : public platform::Clip {
public:
    // The first sound is played on opening and by the add button, the second by the back button.
    LinePop(app::Main& main, std::string _okSE, std::string _noSE);

    void popOpen();
    void popClose() { hide(); }

private:
    void onRelease(std::string_view button, const std::string& sound, std::function<void()> action);

    app::Main& main_;
    std::string okSound_;
};

} // namespace services
