#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/AudioOut.h"

namespace platform {

// Mixes the Ogg Vorbis files of one folder into stereo samples. A backend calls `mix` from its audio thread;
// everything else belongs to the game's thread. Stops and changes of gain are ramped so that they do not
// click, and a sum that is too loud saturates softly.
class Mixer : public AudioOut {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    explicit Mixer(std::string soundFolder);
    ~Mixer() override;

    Channel play(const Playback& playback, std::function<void()> onComplete) override;
    void stop(Channel channel) override;
    void stopAll() override;
    void setGain(Channel channel, double gain) override;
    double positionMs(Channel channel) override;
    void poll() override;

    // Fills the buffer with interleaved samples from -1 to 1.
    void mix(std::span<float> samples);

protected:
    // Nothing is playing, nor fading out.
    bool silent();

private:
    class Voice;

    std::string soundFolder_;
    Channel lastChannel_ = 0;
    std::map<Channel, std::function<void()>> completions_;

    std::mutex mutex_; // Guards the voices.
    std::map<Channel, std::unique_ptr<Voice>> voices_;
    std::vector<Voice*> decoding_; // by the audio thread, outside the lock
};

} // namespace platform
