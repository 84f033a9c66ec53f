#pragma once

#include <optional>

#include "app/Main.h"
#include "platform/files/memory/MemoryFileSystem.h"
#include "platform/host/HeadlessHost.h"

namespace support {

// The whole game on the headless host, launched for the first time, with its saves in memory. It stands at
// its very first frame: `startAt` or `enter` takes it to a scene.
class Game {
public:
    // `network` stands in for the scripted one.
    explicit Game(platform::DeviceFacts facts = {}, app::SceneFactory scenes = app::createScene,
                  platform::HttpClient* network = nullptr);

    app::Main& main() { return *main_; }
    platform::HeadlessHost& host() { return *host_; }

    // Kills the app, without any life-cycle event, and launches it again on the same disk.
    void relaunch();

    void step(int frames = 1) { host_->step(frames); }
    // Steps until the condition holds, and tells whether it did within that many frames.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames = 2000);
    // Steps until no scene change is under way. Throws if it never ends.
    void settle();
    // Changes to that scene and settles.
    void enter(int sceneNo);
    // Saves the present play state as a first step in that section, and continues from there. The prologue's
    // card counts as seen; a day's card still opens in its first section.
    engine::GameScene& startAt(int sectionNo);

    // Presses and releases, through the real hit test.
    void tap(platform::Point at) { host_->tap(at); }
    void tap(const platform::Node& node) { tap(node.stageBounds().centre()); }

    platform::MemoryFileSystem disk;

private:
    platform::DeviceFacts facts_;
    app::SceneFactory scenes_;
    platform::HttpClient* network_;
    std::optional<platform::HeadlessHost> host_;
    app::Main* main_ = nullptr;
};

} // namespace support
