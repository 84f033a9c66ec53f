#pragma once

#include <vector>

#include "platform/Signal.h"

namespace app {

class Main;

// Pauses the game when the app leaves the front and resumes it when it comes back, at the title if that was
// long ago. It also tells the save stores which phase the app is in.
class LifeCycle {
public:
    explicit LifeCycle(Main& main);

    void pause();
    void resume();

private:
    void followWithStores();
    void setPhoneSwitches(bool inFront);
    bool wasLongAbsence() const;
    double nowSeconds() const;

    Main& main_;
    std::vector<platform::Connection> listeners_;
};

} // namespace app
