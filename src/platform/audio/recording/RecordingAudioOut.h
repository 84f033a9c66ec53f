#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/audio/AudioOut.h"

namespace platform {

// Plays nothing and remembers everything. Sounds run on the clock that it is given, and all have one length,
// unless it echoes them to a mixer: then they last as long as they truly do.
class RecordingAudioOut final : public AudioOut {
public:
    static constexpr double kLengthMs = 2000;

    explicit RecordingAudioOut(std::function<double()> nowMs) : nowMs_(std::move(nowMs)) {}

    // Every request so far, oldest first.
    const std::vector<Playback>& played() const { return played_; }
    int timesPlayed(const std::string& sound) const;
    // The names of the sounds that are running now, oldest first.
    std::vector<std::string> sounding() const;
    // The present gain of a running sound.
    std::optional<double> gainOf(const std::string& sound) const;
    // Passes every request on to `echo` as well, which then sounds as a device would. Null ends that.
    void echoTo(AudioOut* echo);

    Channel play(const Playback& playback, std::function<void()> onComplete) override;
    void stop(Channel channel) override;
    void stopAll() override;
    void setGain(Channel channel, double gain) override;
    double positionMs(Channel channel) override;
    void poll() override;

private:
    struct Voice {
        Playback playback;
        double startedAtMs = 0;
        std::function<void()> onComplete;
    };

    // Nothing once the last run has ended.
    std::optional<double> positionOf(const Voice& voice) const;

    std::function<double()> nowMs_;
    std::vector<Playback> played_;
    std::map<Channel, Voice> voices_;
    AudioOut* echo_ = nullptr;
    std::map<Channel, Channel> echoes_; // Each channel's counterpart on the echo.
};

} // namespace platform
