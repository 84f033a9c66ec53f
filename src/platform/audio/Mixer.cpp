#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/VorbisStream.h"

namespace platform {
namespace {

// A change of gain by 1 takes 5 ms.
constexpr float kGainStep = 1 / (0.005F * Mixer::kRate);

// How much of the step at a repeat is made up with each frame.
constexpr float kSeamSlope = 0.0002F;

// Samples below this level pass unchanged.
constexpr float kKnee = 0.9F;

float saturate(float sample) {
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0) return sample;
    return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

float limitGain(double gain) {
    return static_cast<float>(std::clamp(gain, 0.0, AudioOut::kMaxGain));
}

} // namespace

// One sound on its way through the mixer, resampled to the mixer's rate.
class Mixer::Voice {
public:
    Voice(std::unique_ptr<VorbisStream> stream, const Playback& playback)
        : stream_(std::move(stream)),
          repeats_(playback.repeats),
          repeatFromMs_(playback.repeatFromMs),
          gain_(limitGain(playback.gain)),
          targetGain_(gain_),
          ended_(!stream_ || !(stream_->seek(playback.startMs) || repeat())) {}

    bool ended() const { return ended_; }
    double positionMs() const { return stream_ ? stream_->positionMs() : 0; }

    // Decodes what so many frames of output will take, without the mixer's lock.
    void readAhead(std::size_t frames) {
        if (!ended_) stream_->readAhead(static_cast<std::size_t>(std::ceil(frames * step())) + 1);
    }

    void setGain(double gain) {
        if (!stopping_) targetGain_ = limitGain(gain);
    }

    void stop() {
        targetGain_ = 0;
        stopping_ = true;
    }

    void addTo(std::span<float> samples) {
        const float step = this->step();
        for (std::size_t i = 0; i < samples.size() && !ended_; i += kChannels) {
            for (; phase_ >= 1 && !ended_; phase_ -= 1) advance();
            if (gain_ != targetGain_) gain_ += std::clamp(targetGain_ - gain_, -kGainStep, kGainStep);
            for (std::size_t side = 0; side < kChannels; ++side) {
                // Not std::lerp, whose exactness at the ends costs more than the rest of the mixing.
                const float between = previous_[side] + phase_ * (current_[side] - previous_[side]);
                samples[i + side] += gain_ * between;
            }
            phase_ += step;
            if (stopping_ && gain_ <= 0) ended_ = true;
        }
    }

private:
    float step() const { return static_cast<float>(stream_ ? stream_->rate() : kRate) / kRate; }

    void advance() {
        std::optional<VorbisStream::Frame> frame = stream_->next();
        const bool atSeam = !frame && repeat();
        if (atSeam) frame = stream_->next();
        ended_ = !frame;
        VorbisStream::Frame next = frame.value_or(VorbisStream::Frame{});
        if (atSeam || seamStep_ != VorbisStream::Frame{}) smoothSeam(next, atSeam);
        previous_ = current_;
        current_ = next;
    }

    void smoothSeam(VorbisStream::Frame& next, bool atSeam) {
        for (std::size_t side = 0; side < kChannels; ++side) {
            // Lossy coding leaves a small step at even a perfect seam: carry on from where the wave was
            // going.
            if (atSeam) seamStep_[side] = 2 * current_[side] - previous_[side] - next[side];
            next[side] += seamStep_[side];
            seamStep_[side] -= std::clamp(seamStep_[side], -kSeamSlope, kSeamSlope);
        }
    }

    bool repeat() { return repeats_-- > 0 && stream_->seek(repeatFromMs_); }

    std::unique_ptr<VorbisStream> stream_;
    int repeats_;
    double repeatFromMs_;
    float gain_;
    float targetGain_;
    bool ended_;
    bool stopping_ = false;
    VorbisStream::Frame previous_{};
    VorbisStream::Frame current_{};
    VorbisStream::Frame seamStep_{}; // What is left of the step at the last repeat.
    float phase_ = 1; // How far the output lies from the previous frame towards the current one.
};

Mixer::Mixer(std::string soundFolder) : soundFolder_(std::move(soundFolder)) {}

Mixer::~Mixer() = default;

AudioOut::Channel Mixer::play(const Playback& playback, std::function<void()> onComplete) {
    auto voice =
        std::make_unique<Voice>(VorbisStream::open(soundFolder_ + '/' + playback.sound + ".ogg"), playback);
    completions_[++lastChannel_] = std::move(onComplete);
    const std::scoped_lock lock(mutex_);
    voices_[lastChannel_] = std::move(voice);
    return lastChannel_;
}

void Mixer::stop(Channel channel) {
    completions_.erase(channel);
    const std::scoped_lock lock(mutex_);
    if (voices_.contains(channel)) voices_[channel]->stop();
}

void Mixer::stopAll() {
    while (!completions_.empty()) stop(completions_.begin()->first);
}

void Mixer::setGain(Channel channel, double gain) {
    const std::scoped_lock lock(mutex_);
    if (voices_.contains(channel)) voices_[channel]->setGain(gain);
}

double Mixer::positionMs(Channel channel) {
    const std::scoped_lock lock(mutex_);
    return voices_.contains(channel) ? voices_[channel]->positionMs() : 0;
}

void Mixer::poll() {
    std::vector<Channel> ended;
    {
        const std::scoped_lock lock(mutex_);
        for (const auto& [channel, voice] : voices_) {
            if (voice->ended()) ended.push_back(channel);
        }
        for (const Channel channel : ended) voices_.erase(channel);
    }
    for (const Channel channel : ended) {
        const auto completion = completions_.extract(channel);
        if (completion && completion.mapped()) completion.mapped()();
    }
}

bool Mixer::silent() {
    const std::scoped_lock lock(mutex_);
    return voices_.empty();
}

void Mixer::mix(std::span<float> samples) {
    std::fill(samples.begin(), samples.end(), 0.0F);
    {
        const std::scoped_lock lock(mutex_);
        decoding_.clear();
        for (const auto& [channel, voice] : voices_) {
            if (!voice->ended()) decoding_.push_back(voice.get());
        }
    }
    // The game's thread takes the lock in every frame, and the decoder takes milliseconds. Only this thread
    // ends a voice, and only an ended one is dropped, so that these stay while they are decoded.
    for (Voice* voice : decoding_) voice->readAhead(samples.size() / kChannels);
    {
        const std::scoped_lock lock(mutex_);
        for (const auto& [channel, voice] : voices_) voice->addTo(samples);
    }
    for (float& sample : samples) sample = saturate(sample);
}

} // namespace platform
