#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Audio.h"
#include "Midi.h"

namespace studio {

// The outside programs that read notation, play instruments and encode, with a scratch folder for the files
// that they exchange. A warning from one of them is taken as a fault.
class Programs {
public:
    Programs(std::filesystem::path scratch, std::filesystem::path soundFont);
    Programs(const Programs&) = delete;
    ~Programs();

    // One line of ABC under the given header fields.
    Notes readAbc(const std::string& fields, const std::string& music) const;
    Audio play(const Notes& notes, const Instrument& instrument, double tempo) const;
    void encode(const Audio& audio, const std::filesystem::path& file) const;

private:
    void run(std::vector<std::string> command) const;

    std::filesystem::path scratch_;
    std::filesystem::path soundFont_;
};

} // namespace studio
