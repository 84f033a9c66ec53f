#pragma once

#include <cstdint>
#include <exception>
#include <random>

#include "platform/Timers.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/extensions/Extensions.h"

namespace platform {

class AudioOut;
class Browser;
class FileSystem;
class HttpClient;

// Everything that the game is handed. A host owns the services, lends them through this, and drives it.
class Platform {
public:
    struct Services {
        Clock& clock;
        FileSystem& files;
        AudioOut& audio;
        HttpClient& http;
        Browser& browser;
        Extensions extensions;
    };

    Platform(const Services& services, DeviceFacts facts, std::uint32_t seed);
    // Takes the game down while all that it uses is still there.
    ~Platform() { stage.clear(); }

    // From 0 up to but not including 1.
    double random();

    // At 0 no frames come; timers and the pointer go on.
    void setFrameRate(int framesPerSecond) { frameRate_ = framesPerSecond; }
    int frameRate() const { return frameRate_; }
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    // For the host: delivers what timers, sounds and requests have to report.
    void poll();

    Clock& clock;
    FileSystem& files;
    AudioOut& audio;
    HttpClient& http;
    Browser& browser;
    const Extensions extensions;
    Device device;
    Timers timers;
    Signal<> activated;
    Signal<> deactivated;
    Signal<> exiting;
    // The game has caught an error and plays on. A host for tests throws it again, so that none stays hidden.
    Signal<std::exception_ptr> errorIgnored;
    Stage stage;

private:
    std::mt19937 random_;
    int frameRate_ = kFrameRate;
    bool quitting_ = false;
};

} // namespace platform
