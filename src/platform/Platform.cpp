/*
 * Binds the host's services into the one object that the game uses, and passes on what they report
 * when the host polls.
 */
#include "platform/Platform.h"

#include "platform/Assets.h"
#include "platform/audio/AudioOut.h"
#include "platform/net/HttpClient.h"

namespace platform {

Platform::Platform(const Services& services, DeviceFacts facts, std::uint32_t seed)
    : clock(services.clock),
      files(services.files),
      audio(services.audio),
      http(services.http),
      browser(services.browser),
      extensions(services.extensions),
      device{std::move(facts)},
      timers(clock),
      stage(findAssets(), device.facts.screenWidth, device.facts.screenHeight),
      random_(seed) {}

double Platform::random() {
    // Dividing by one more than the generator's maximum keeps the result below 1.
    return static_cast<double>(random_()) / (static_cast<double>(std::mt19937::max()) + 1);
}

void Platform::poll() {
    audio.poll();
    http.poll();
    timers.run();
}

} // namespace platform
