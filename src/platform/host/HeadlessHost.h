#pragma once

#include "platform/Platform.h"
#include "platform/audio/recording/RecordingAudioOut.h"
#include "platform/extensions/scripted/ScriptedExtensions.h"
#include "platform/net/scripted/RecordingBrowser.h"
#include "platform/net/scripted/ScriptedHttpClient.h"
#include "platform/render/Image.h"

namespace platform {

class Renderer;

// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    std::int64_t millis() const override { return static_cast<std::int64_t>(elapsed_); }
    std::int64_t epochMillis() const override { return epochAtLaunch + millis(); }
    bool waitsForWork() const override { return true; }
    void advance(double millis) { elapsed_ += millis; }

    std::int64_t epochAtLaunch = 1'700'000'000'000;

private:
    double elapsed_ = 0;
};

// Runs the game with no window, sound device or network, on a virtual clock, and draws only when asked for a
// picture. The files are lent, so that they can outlive one launch.
class HeadlessHost {
public:
    // `network` stands in for the scripted one.
    explicit HeadlessHost(FileSystem& files, DeviceFacts facts = {}, std::uint32_t seed = 1,
                          HttpClient* network = nullptr);
    ~HeadlessHost();

    // Lets the time of that many frames pass. While the frame rate is 0 only the time passes.
    void step(int frames = 1);
    // In stage coordinates. None of these takes any time.
    void press(Point at) { platform.stage.dispatch({Pointer::Press, at}); }
    void move(Point to) { platform.stage.dispatch({Pointer::Move, to}); }
    void release(Point at) { platform.stage.dispatch({Pointer::Release, at}); }
    void tap(Point at);

    // The screen as it is now, at `scale` times the device's size. The next call paints over it.
    const Image& screenshot(double scale = 1);

    VirtualClock clock;
    RecordingAudioOut audio;
    ScriptedHttpClient http;
    RecordingBrowser browser;
    ScriptedExtensions extensions;
    Platform platform;

private:
    std::unique_ptr<Renderer> renderer_;
};

} // namespace platform
