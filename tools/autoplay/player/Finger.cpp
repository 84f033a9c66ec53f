/*
 * Finds a point at which a pointer would really reach a node and taps there through the stage. A
 * node that is hidden, off the visible area or covered at all the points tried gets no events, and
 * `tap` returns false.
 */
#include "player/Finger.h"

#include "platform/display/Stage.h"

namespace autoplay {

using platform::Point;

std::optional<Point> reachablePoint(const platform::Node& node) {
    constexpr double kPlaces[] = {0.5, 0.3, 0.7, 0.1, 0.9, 0.02, 0.98}; // The middle first.
    const platform::Stage& stage = node.stage();
    const platform::Rect area = node.stageBounds().intersected(stage.visibleArea());
    if (!node.shown() || area.empty()) return std::nullopt;
    for (const double down : kPlaces) {
        // Tries up to 49 points, going outwards from the middle, so a partly covered button can
        // still be hit near an edge.
        for (const double across : kPlaces) {
            const Point point{area.x + across * area.width, area.y + down * area.height};
            if (node.contains(stage.hitTest(point))) return point;
        }
    }
    return std::nullopt;
}

bool tap(const platform::Node& node) {
    const std::optional<Point> point = reachablePoint(node);
    if (!point) return false;
    platform::Stage& stage = node.stage();
    // Both events go out with no frame between them.
    stage.dispatch({platform::Pointer::Press, *point});
    stage.dispatch({platform::Pointer::Release, *point});
    return true;
}

bool tap(const platform::Clip& owner, std::string_view path) {
    const platform::Node* node = owner.find(path);
    return node && tap(*node);
}

} // namespace autoplay
