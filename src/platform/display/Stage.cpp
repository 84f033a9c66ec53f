/*
 * Runs the display tree: ticks advance it, pointer events are sent into it, and display lists are
 * gathered from it. The stage owns the root, while floating, hovered and coming nodes are held by
 * plain pointers that the destructor of Node clears. Removed nodes wait in removed_ until
 * destroyRemoved, so that scripts and listeners can take nodes out during a tick.
 */
#include "platform/display/Stage.h"

#include <utility>

#include "platform/display/ClipLibrary.h"
#include "platform/display/DisplayList.h"
#include "platform/drawing/DrawingLibrary.h"

namespace platform {
namespace {

constexpr double kShakeMargin = 6;

// The smaller scale makes the whole stage fit, and the spare room is split evenly on both sides. A
// stage of 100 by 100 on a screen of 200 by 100 has a scale of 1 and shows x from -50 to 150.
Rect areaShownOn(double screenWidth, double screenHeight) {
    const double scale = std::min(screenWidth / kStageRect.width, screenHeight / kStageRect.height);
    const double width = screenWidth / scale;
    const double height = screenHeight / scale;
    return {(kStageRect.width - width) / 2, (kStageRect.height - height) / 2, width, height};
}

std::vector<Node*> pathToRoot(Node* node) {
    std::vector<Node*> path;
    for (; node; node = node->parent()) path.push_back(node);
    return path;
}

} // namespace

Stage::Stage(const std::filesystem::path& assets, int screenWidth, int screenHeight)
    : drawings_(std::make_unique<DrawingLibrary>(assets)),
      clips_(std::make_unique<ClipLibrary>(*drawings_)),
      visibleArea_(areaShownOn(screenWidth, screenHeight)),
      root_(std::make_unique<Clip>(*this)) {}

// The nodes must go while the stage's lists still exist, because their destructors erase
// themselves from these.
Stage::~Stage() {
    clear();
}

Rect Stage::pictureArea() const {
    return visibleArea_.grown(kShakeMargin).rounded().intersected(kBleedRect);
}

void Stage::tick() {
    // The entered clips are gathered first and their scripts run after the whole tree has
    // advanced. An earlier script may have taken a later clip out of the tree, so each is looked
    // up again before its turn.
    std::vector<Clip*> entered;
    root_->advance(entered);
    for (Clip* clip : entered) {
        if (root_->contains(clip)) clip->runDueScript();
    }
    frameListeners_.emit();
    destroyRemoved();
}

void Stage::clear() {
    root_->removeChildren();
    destroyRemoved();
}

// The exchange leaves an empty list behind before the old nodes die, so whatever their destructors
// add goes into a fresh vector and is destroyed in the next round.
void Stage::destroyRemoved() {
    // A destructor may remove more.
    while (!removed_.empty()) std::exchange(removed_, {});
}

Node* Stage::hitTest(Point point) const {
    Node* target = root_->hit(point, {});
    return target ? target : root_.get();
}

void Stage::dispatch(PointerEvent event) {
    // The last pointer position is kept, as a Leave does not bring a new one to go by.
    if (event.type == Pointer::Leave) {
        hover(nullptr);
        return;
    }
    pointer_ = event.position;
    Node* floating = floatingTarget(event);
    event.target = floating ? floating : hitTest(pointer_);
    hover(event.target);
    // The path is fixed before the first listener runs, so moving a node in a listener does not
    // change who hears this event.
    for (Node* node : pathToRoot(event.target)) node->pointerListeners_.emit(event);
}

// A null result leaves the event to the ordinary hit test. Moves and the release go to the
// floating node that took the press, wherever the pointer is by then. Otherwise the search runs
// from the last one added, which is painted on top, and gives the floating node itself, not the
// child that was hit.
Node* Stage::floatingTarget(const PointerEvent& event) {
    if (event.type == Pointer::Move) return pressedFloating_;
    if (event.type == Pointer::Release) return std::exchange(pressedFloating_, nullptr);
    const auto topmost = std::find_if(floating_.rbegin(), floating_.rend(),
                                      [&](Node* node) { return node->hit(event.position, {}); });
    Node* target = topmost == floating_.rend() ? nullptr : *topmost;
    if (event.type == Pointer::Press) pressedFloating_ = target;
    return target;
}

void Stage::hover(Node* target) {
    // The new path is stored before any listener is called. If the pointer goes from one child to
    // its sibling, the old child gets a Leave but their common parent does not, as it contains the
    // new target. With a null target every node on the old path gets one.
    for (Node* node : std::exchange(hovered_, pathToRoot(target))) {
        if (!node->contains(target)) node->pointerListeners_.emit({Pointer::Leave, pointer_, node});
    }
}

DisplayList Stage::comingText(const Matrix& toPixels) const {
    DisplayList list{.hiddenToo = true, .hiddenText = true};
    for (const Node* node : comingNodes_) {
        // Collecting starts at the node and not at the root, so the rest scales of the clips above
        // are multiplied in here. The node's own is added by collect.
        DrawState state{.toPixels = toPixels, .restScale = toPixels.a};
        for (const Node* above = node->parent(); above; above = above->parent())
            state.restScale *= above->restScale_;
        node->collect(list, state);
    }
    return list;
}

DisplayList Stage::displayList(const Matrix& toPixels, bool hiddenToo, DisplayList reused) const {
    // Clearing the items keeps their memory, which saves allocating it again at each frame.
    DisplayList list = std::move(reused);
    list.items.clear();
    list.hiddenToo = hiddenToo;
    const DrawState whole{.toPixels = toPixels, .restScale = toPixels.a};
    root_->collect(list, whole);
    // Floating nodes come after the root's items, which paints them over the whole tree.
    for (const Node* node : floating_) node->collect(list, whole);
    DrawState unseen = whole;
    unseen.alpha = 0;
    // Coming pictures are listed with an alpha of 0, to be made ready without being seen.
    for (const auto& line : comingPictures_) {
        list.add(nullptr, 0, Art{line, true, pictureArea()}, pictureArea(), unseen);
    }
    return list;
}

} // namespace platform
