#pragma once

#include <functional>

namespace platform {
class Clip;
}

namespace app {

// Fades the story screen to black and back, so that a page can change out of sight. It drives a placed
// `app/BlackFade` clip.
class BlackFade {
public:
    explicit BlackFade(platform::Clip& clip);
    BlackFade(const BlackFade&) = delete;
    BlackFade& operator=(const BlackFade&) = delete;

    // `onBlack` runs once in each fade, when nothing can be seen: it advances the story and calls `_close`.
    void _init(std::function<void()> onBlack);
    void _open();
    void _close();
    // Ends the fade at once.
    void _remove();
    bool _isActive() const { return active_; }

private:
    platform::Clip& clip_;
    const int OPEN;
    const int CLOSE;
    bool active_ = false;
};

} // namespace app
