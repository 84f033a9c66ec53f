#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

struct OggVorbis_File;

namespace platform {

// An Ogg Vorbis file that is decoded as it is played, a packet at a time, so that a track costs no more
// memory than a click. Mono comes out as stereo.
class VorbisStream {
public:
    using Frame = std::array<float, 2>;

    // Null if the file is missing or not Vorbis.
    static std::unique_ptr<VorbisStream> open(const std::string& path);
    ~VorbisStream();

    int rate() const { return rate_; }
    double positionMs() const;
    // False if the sound ends before that.
    bool seek(double ms);
    // Nothing at the end. It is called for every frame, so all but the decoding stays inline.
    std::optional<Frame> next() {
        if (packetRead_ >= packetSize_ && !decodePacket()) return std::nullopt;
        ++position_;
        const long index = packetRead_++;
        return Frame{packet_[0][index], packet_[rightChannel_][index]};
    }

private:
    explicit VorbisStream(std::unique_ptr<OggVorbis_File> file);
    bool decodePacket();

    std::unique_ptr<OggVorbis_File> file_;
    int rate_;
    long long position_ = 0;   // In frames.
    float** packet_ = nullptr; // The decoder's own buffers, one for each channel.
    int rightChannel_ = 0;
    long packetSize_ = 0;
    long packetRead_ = 0;
};

} // namespace platform
