#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace platform {

// An Ogg Vorbis file that is decoded as it is played, up to a second and a half ahead, so that a track costs
// half a megabyte and not the dozen that it would decoded whole. Mono comes out as stereo.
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
    // Decodes a stretch if fewer than so many frames are ready. It changes nothing that positionMs() reads,
    // and may run beside it.
    void readAhead(std::size_t frames) {
        if (decoded_.size() - read_ < frames) decodeAhead();
    }
    // Nothing at the end. It is called for every frame, so all but the decoding stays inline.
    std::optional<Frame> next() {
        if (read_ >= decoded_.size() && !decodeAhead()) return std::nullopt;
        ++position_;
        return decoded_[read_++];
    }

private:
    explicit VorbisStream(std::unique_ptr<OggVorbis_File> file);
    // Adds a stretch after the frames not yet read. False at the end.
    bool decodeAhead();

    std::unique_ptr<OggVorbis_File> file_;
    int rate_;
    int rightChannel_;
    long long position_ = 0; // In frames.
    std::vector<Frame> decoded_;
    std::size_t read_ = 0;
    bool jumped_ = true; // since the last stretch was decoded, as at the start
};

} // namespace platform
