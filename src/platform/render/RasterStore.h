#pragma once

#include "platform/render/ArtWorkers.h"
#include "platform/render/RasterCache.h"

namespace platform {

// The pixels of everything that a display list names. It renders art ahead of need, and keeps what it has
// rendered within budgets that grow with the screen.
class RasterStore {
public:
    explicit RasterStore(const DrawingLibrary& library) : workers_(library) {}

    // Starts a frame. Waits until the deadline for the art of the `needed` items and says whether all is
    // there; the art of the `coming` ones is rendered after it.
    bool prepare(const std::vector<const DisplayItem*>& needed, const std::vector<const DisplayItem*>& coming,
                 double screenScale, ArtWorkers::Deadline deadline);
    std::chrono::nanoseconds waited() const { return waited_; }
    // Names drawings that may be shown at any time. Those of the nodes that joined the tree after the stage's
    // additions() stood at `additions`, and those inside the `coming` nodes, are the likeliest to show soon:
    // as many as the room for art ahead of need holds may take the place of art that has gone unused. The
    // rest are rendered when there is time and room.
    void anticipate(const DisplayList& everything, unsigned additions, const std::vector<const Node*>& coming,
                    double screenScale);

    // Renders a line of text that is not on show yet, while the lines take at most half of their room.
    void prepareLine(const Words& words, double scale, double screenScale);

    // Null for art that is not ready, and for a plain fill. For the items of the last prepare().
    const Raster* rasterOf(const DisplayItem& item);

private:
    RasterCache& cacheOf(const Art& art) { return art.isPicture ? pictures_ : drawings_; }
    void store(std::vector<ArtWorkers::Result> results);

    RasterCache pictures_;
    RasterCache drawings_;
    RasterCache lines_;
    // The art that prepare() found ready, by item, so that rasterOf() need not key it again.
    using Found = std::pair<const DisplayItem*, const Raster*>;
    std::vector<Found> found_;
    std::vector<ArtJob> arrived_;
    std::vector<ArtJob> anticipated_;
    std::chrono::nanoseconds waited_{};
    ArtWorkers workers_;
};

} // namespace platform
