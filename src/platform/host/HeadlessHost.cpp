/*
 * Drives a game without a screen by moving a virtual clock one frame at a time and then polling
 * and ticking the platform. Pictures are made separately, when asked for.
 */
#include "platform/host/HeadlessHost.h"

#include <cmath>

#include "platform/render/Renderer.h"

namespace platform {

HeadlessHost::HeadlessHost(FileSystem& files, DeviceFacts facts, std::uint32_t seed, HttpClient* network)
    : audio([this] { return static_cast<double>(clock.millis()); }),
      platform({clock, files, audio, network ? *network : http, browser, extensions.all()}, std::move(facts),
               seed) {
    platform.errorIgnored.connect(std::rethrow_exception).detach();
}

// Defined here because Renderer is incomplete in the header, and unique_ptr needs the whole type
// to delete it.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::step(int frames) {
    for (; frames > 0; --frames) {
        // Time moves first, so that the poll and the tick see the new frame's time.
        clock.advance(1000.0 / kFrameRate);
        platform.poll();
        if (platform.frameRate() > 0) platform.stage.tick();
    }
}

void HeadlessHost::tap(Point at) {
    press(at);
    release(at);
}

const Image& HeadlessHost::screenshot(double scale) {
    const int width = static_cast<int>(std::lround(platform.device.facts.screenWidth * scale));
    const int height = static_cast<int>(std::lround(platform.device.facts.screenHeight * scale));
    // Kept for later pictures.
    if (!renderer_) renderer_ = std::make_unique<Renderer>(platform.stage);
    if (renderer_->target().width() != width) renderer_->setTarget(Image(width, height, true));
    return renderer_->renderFully();
}

} // namespace platform
