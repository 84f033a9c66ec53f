#pragma once

#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/audio/Mixer.h"

namespace app {
class Main;
}
namespace platform {
class HeadlessHost;
}

namespace autoplay {

// Records what a device would have played during a run, as a WAV file on the run's clock, and beside it a
// text file of each page as it shows and each sound as it starts. So the two can be checked against each
// other: the right sound at the right page.
class SoundRecorder {
public:
    SoundRecorder(platform::HeadlessHost& host, const app::Main& main, const std::filesystem::path& wav);
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    // Mixes up to the host's present time. Call after every step.
    void catchUp();

private:
    void noteNewSounds();
    void writeHeader();

    platform::HeadlessHost& host_;
    const app::Main& main_;
    platform::Mixer mixer_;
    std::ofstream wav_;
    std::ofstream cues_;
    std::int64_t framesWritten_ = 0;
    std::size_t soundsNoted_ = 0;
    std::pair<int, int> page_{-1, -1}; // The section and page last noted.
};

} // namespace autoplay
