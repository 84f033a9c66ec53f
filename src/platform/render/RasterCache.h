#pragma once

#include <string>
#include <unordered_map>

#include "platform/render/Typesetter.h"

namespace platform {

// Rasters by key, within a budget of bytes.
class RasterCache {
public:
    // Counts as a use.
    const Raster* find(const std::string& key);
    bool has(const std::string& key) const { return entries_.contains(key); }
    const Raster& add(const std::string& key, Raster raster);
    std::size_t bytes() const { return bytes_; }

    // Ends a frame: drops what has gone unused for longest until the rest fits, but nothing used since the
    // last call.
    void trim(std::size_t budget);

private:
    struct Entry {
        Raster raster;
        unsigned lastUse;
    };

    std::unordered_map<std::string, Entry> entries_;
    std::size_t bytes_ = 0;
    unsigned frame_ = 0;
};

} // namespace platform
