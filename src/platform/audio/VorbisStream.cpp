#include "platform/audio/VorbisStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <utility>

namespace platform {
namespace {

// Each stretch brings the decoder's tables back into the cache: stretches of a fifth of a second spend a
// quarter of the decoding on that. The first after a start or a jump is short all the same, so that sounds
// that begin together do not hold up the device.
constexpr std::size_t kFirstFrames = 8192;
constexpr std::size_t kLaterFrames = 65536; // a second and a half

} // namespace

std::unique_ptr<VorbisStream> VorbisStream::open(const std::string& path) {
    auto file = std::make_unique<OggVorbis_File>();
    if (ov_fopen(path.c_str(), file.get()) != 0) return nullptr;
    return std::unique_ptr<VorbisStream>(new VorbisStream(std::move(file)));
}

VorbisStream::VorbisStream(std::unique_ptr<OggVorbis_File> file)
    : file_(std::move(file)),
      rate_(static_cast<int>(ov_info(file_.get(), -1)->rate)),
      rightChannel_(ov_info(file_.get(), -1)->channels > 1 ? 1 : 0) {}

VorbisStream::~VorbisStream() {
    ov_clear(file_.get());
}

double VorbisStream::positionMs() const {
    return static_cast<double>(position_) * 1000 / rate_;
}

bool VorbisStream::seek(double ms) {
    const long long target = std::llround(ms * rate_ / 1000);
    if (target == position_) return true;
    if (ov_pcm_seek(file_.get(), target) != 0) return false;
    decoded_.clear();
    read_ = 0;
    position_ = target;
    jumped_ = true;
    return true;
}

bool VorbisStream::decodeAhead() {
    decoded_.erase(decoded_.begin(), decoded_.begin() + static_cast<std::ptrdiff_t>(std::exchange(read_, 0)));
    const std::size_t unread = decoded_.size();
    const std::size_t goal = unread + (std::exchange(jumped_, false) ? kFirstFrames : kLaterFrames);
    // Exactly: doubling would hold twice the stretch.
    decoded_.reserve(goal);
    while (decoded_.size() < goal) {
        float** channels = nullptr;
        const auto room = static_cast<int>(goal - decoded_.size());
        const long frames = ov_read_float(file_.get(), &channels, room, nullptr);
        if (frames == OV_HOLE) continue;
        if (frames <= 0) break;
        for (long i = 0; i < frames; ++i) decoded_.push_back({channels[0][i], channels[rightChannel_][i]});
    }
    return decoded_.size() > unread;
}

} // namespace platform
