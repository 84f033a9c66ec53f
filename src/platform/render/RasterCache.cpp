/*
 * Stamps entries with the frame that last used them; trim evicts the lowest stamps, then starts
 * the next frame.
 */
#include "platform/render/RasterCache.h"

#include <algorithm>

namespace platform {

const Raster* RasterCache::find(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastUse = frame_;
    return &found->second.raster;
}

const Raster& RasterCache::add(const std::string& key, Raster raster) {
    // A key already present keeps its raster and its stamp, and its bytes are not counted twice.
    const auto [entry, isNew] = entries_.try_emplace(key, std::move(raster), frame_);
    if (isNew) bytes_ += entry->second.raster.image.bytes();
    return entry->second.raster;
}

void RasterCache::trim(std::size_t budget) {
    while (bytes_ > budget) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUse; });
        // If even the oldest was used in this frame, all were, and the total stays above the
        // budget.
        if (oldest->second.lastUse == frame_) break;
        bytes_ -= oldest->second.raster.image.bytes();
        entries_.erase(oldest);
    }
    ++frame_;
}

} // namespace platform
