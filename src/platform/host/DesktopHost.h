#pragma once

#include <chrono>

#include "platform/Platform.h"
#include "platform/audio/sdl/SdlAudioOut.h"
#include "platform/files/disk/DiskFileSystem.h"
#include "platform/host/Window.h"
#include "platform/net/curl/CurlHttpClient.h"
#include "platform/net/system/SystemBrowser.h"
#include "platform/render/Renderer.h"

union SDL_Event;

namespace platform {

class SystemClock final : public Clock {
public:
    std::int64_t millis() const override;
    std::int64_t epochMillis() const override;

private:
    std::chrono::steady_clock::time_point launch_ = std::chrono::steady_clock::now();
};

// Runs the game in a window, in real time. The constructor throws std::runtime_error, with one line for the
// user, if the display, a font or the assets are missing, or if another copy of the game holds the saves.
class DesktopHost {
public:
    struct Options {
        std::string title;
        std::string icon;       // a drawing
        std::string saveFolder; // see userFolder
        int windowHeight = 0;   // 0 fits the display
        // The clips to read ahead first: those that the game wants soonest.
        std::vector<std::string> firstClips;
    };

    struct FrameReport {
        double workMs; // from its start until it is shown, less any wait for art
        bool drawn;    // false while some art is not ready
        bool late;     // not on the screen by the time the next one was due
    };

    // Where this user's files of an app belong.
    static std::string userFolder(const std::string& app);

    explicit DesktopHost(const Options& options);

    Platform& platform() { return platform_; }
    // Until the game quits.
    void run();

    Signal<FrameReport> framed;

private:
    using Time = std::chrono::steady_clock::time_point;

    void runFrame(Time nextDue);
    void handleEventsUntil(Time until);
    void handle(const SDL_Event& event);
    void handleWindow(int what);
    void point(Pointer type, int x, int y);

    SystemClock clock_;
    DiskFileSystem files_; // First, so that a second copy of the game stops before it shows a window.
    Window window_;
    SdlAudioOut audio_;
    CurlHttpClient http_;
    SystemBrowser browser_;
    Platform platform_;
    Renderer renderer_;
    std::string icon_;
    bool exposed_ = true; // the window has lost what it showed
    std::size_t fontsWarm_ = 0;
};

} // namespace platform
