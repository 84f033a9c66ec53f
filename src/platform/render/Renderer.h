#pragma once

#include "platform/render/Crew.h"
#include "platform/render/RasterStore.h"
#include "platform/render/Sprite.h"

namespace platform {

class Stage;

// Paints a stage on an image, and from then on only what has changed.
class Renderer {
public:
    using Deadline = ArtWorkers::Deadline;
    using SpriteId = std::pair<const Node*, int>;

    explicit Renderer(const Stage& stage);

    // The stage's visible area is fitted into the image, with black around it.
    void setTarget(Image target);
    const Image& target() const { return target_; }
    Point toStage(Point pixel) const { return toPixels_.inverse().apply(pixel); }

    // Returns the areas that it painted. If some art is still being rendered at the deadline it paints
    // nothing and returns no list, for the last frame is better than one with holes.
    std::optional<std::vector<Rect>> render(Deadline deadline);
    // How long the last frame waited for art.
    std::chrono::nanoseconds waited() const { return store_.waited(); }
    // Waits for whatever it needs.
    const Image& renderFully();
    // Renders lines of the text that the stage names as coming until the deadline, one at a time.
    void prepareText(Deadline deadline);

private:
    std::vector<Rect> changedAreas(const std::vector<Sprite>& sprites);
    void paintInBands(const Rect& area);
    void paint(const Rect& area, const Image& view) const;

    const Stage& stage_;
    RasterStore store_;
    Crew painters_;
    Image target_;
    std::vector<Image> bandViews_; // of the target, for the painter of each band
    Matrix toPixels_;
    Rect view_; // the pixels that show the stage
    std::vector<Sprite> sprites_;
    unsigned showRequests_ = 0;
    std::vector<std::pair<Words, double>> comingLines_; // with the scale of each
    // What each frame makes again, kept for their memory.
    DisplayList list_;
    std::vector<Sprite> spareSprites_;
    using Before = std::pair<SpriteId, const Sprite*>;
    std::vector<Before> before_;
    bool blank_ = true;
    unsigned additions_ = 0;
};

} // namespace platform
