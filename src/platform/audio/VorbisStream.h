#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace platform {

// An Ogg Vorbis file that is decoded as it is played, a fifth of a second ahead, so that a track costs little
// more memory than a click. Mono comes out as stereo.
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
        if (read_ >= decoded_.size() && !decodeAhead()) return std::nullopt;
        ++position_;
        return decoded_[read_++];
    }

private:
    explicit VorbisStream(std::unique_ptr<OggVorbis_File> file);
    bool decodeAhead();

    std::unique_ptr<OggVorbis_File> file_;
    int rate_;
    int rightChannel_;
    long long position_ = 0; // In frames.
    std::vector<Frame> decoded_;
    std::size_t read_ = 0;
};

} // namespace platform
