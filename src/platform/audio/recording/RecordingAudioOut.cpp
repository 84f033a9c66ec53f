/*
 * Stands in for a sound device by bookkeeping alone: play logs the request and opens a voice, and
 * the position of that voice follows from the clock. A voice leaves the map through a stop or
 * through poll, and only poll runs completions. With an echo set, calls go on to it too, and its
 * completions, not the clock, tell poll which voices have ended.
 */
#include "platform/audio/recording/RecordingAudioOut.h"

#include <algorithm>
#include <cmath>

namespace platform {

int RecordingAudioOut::timesPlayed(const std::string& sound) const {
    const auto matches = [&](const Playback& playback) { return playback.sound == sound; };
    return static_cast<int>(std::count_if(played_.begin(), played_.end(), matches));
}

std::vector<std::string> RecordingAudioOut::sounding() const {
    std::vector<std::string> names;
    for (const auto& [channel, voice] : voices_) names.push_back(voice.playback.sound);
    return names;
}

std::optional<double> RecordingAudioOut::gainOf(const std::string& sound) const {
    for (const auto& [channel, voice] : voices_) {
        if (voice.playback.sound == sound) return voice.playback.gain;
    }
    return std::nullopt;
}

// Voices already running get no counterpart on a new echo, so the next poll completes them. After
// a null they go on by the clock.
void RecordingAudioOut::echoTo(AudioOut* echo) {
    if (echo_) echo_->stopAll();
    echo_ = echo;
    echoes_.clear();
}

AudioOut::Channel RecordingAudioOut::play(const Playback& playback, std::function<void()> onComplete) {
    played_.push_back(playback);
    // The log never shrinks, so its size gives each request a fresh channel: 1, 2, 3.
    const auto channel = static_cast<Channel>(played_.size());
    voices_[channel] = {playback, nowMs_(), std::move(onComplete)};
    // The echo's sounds have their true lengths, so then they end when it says.
    if (echo_) echoes_[channel] = echo_->play(playback, [this, channel] { echoes_.erase(channel); });
    return channel;
}

void RecordingAudioOut::stop(Channel channel) {
    voices_.erase(channel);
    // An entry here implies that echo_ is set, since echoTo empties the map whenever it changes
    // the echo.
    if (const auto echo = echoes_.extract(channel)) echo_->stop(echo.mapped());
}

void RecordingAudioOut::stopAll() {
    voices_.clear();
    echoes_.clear();
    if (echo_) echo_->stopAll();
}

void RecordingAudioOut::setGain(Channel channel, double gain) {
    if (voices_.contains(channel)) voices_[channel].playback.gain = gain;
    if (echoes_.contains(channel)) echo_->setGain(echoes_[channel], gain);
}

double RecordingAudioOut::positionMs(Channel channel) {
    if (echoes_.contains(channel)) return echo_->positionMs(echoes_[channel]);
    // A voice that has run out but was not polled yet stands at the full length.
    return voices_.contains(channel) ? positionOf(voices_[channel]).value_or(kLengthMs) : 0;
}

void RecordingAudioOut::poll() {
    if (echo_) echo_->poll();
    std::vector<Channel> ended;
    for (const auto& [channel, voice] : voices_) {
        if (echo_ ? !echoes_.contains(channel) : !positionOf(voice)) ended.push_back(channel);
    }
    // Completions may play or stop sounds, so they run only after the walk over the map. A channel
    // that an earlier completion stopped extracts as empty and is skipped.
    for (const Channel channel : ended) {
        const auto voice = voices_.extract(channel);
        if (voice && voice.mapped().onComplete) voice.mapped().onComplete();
    }
}

std::optional<double> RecordingAudioOut::positionOf(const Voice& voice) const {
    const Playback& playback = voice.playback;
    const double reached = playback.startMs + nowMs_() - voice.startedAtMs;
    if (reached < kLengthMs) return reached;
    // From 500 with one repeat from 1500, the repeat lasts 500: after 1700 ms, reached is 2200 and
    // the position 1700; after 2000 ms the voice has ended.
    const double repeatLength = kLengthMs - playback.repeatFromMs;
    if (reached - kLengthMs >= playback.repeats * repeatLength) return std::nullopt;
    return playback.repeatFromMs + std::fmod(reached - kLengthMs, repeatLength);
}

} // namespace platform
