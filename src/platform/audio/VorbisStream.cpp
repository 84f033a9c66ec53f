#include "platform/audio/VorbisStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cmath>

namespace platform {
namespace {

constexpr int kMaxPacketFrames = 4096;

} // namespace

std::unique_ptr<VorbisStream> VorbisStream::open(const std::string& path) {
    auto file = std::make_unique<OggVorbis_File>();
    if (ov_fopen(path.c_str(), file.get()) != 0) return nullptr;
    return std::unique_ptr<VorbisStream>(new VorbisStream(std::move(file)));
}

VorbisStream::VorbisStream(std::unique_ptr<OggVorbis_File> file)
    : file_(std::move(file)), rate_(static_cast<int>(ov_info(file_.get(), -1)->rate)) {}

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
    packetSize_ = packetRead_ = 0;
    position_ = target;
    return true;
}

bool VorbisStream::decodePacket() {
    packetRead_ = 0;
    do {
        packetSize_ = ov_read_float(file_.get(), &packet_, kMaxPacketFrames, nullptr);
    } while (packetSize_ == OV_HOLE);
    if (packetSize_ <= 0) return false;
    rightChannel_ = ov_info(file_.get(), -1)->channels > 1 ? 1 : 0;
    return true;
}

} // namespace platform
