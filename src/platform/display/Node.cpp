/*
 * Gives display nodes their placement, visibility, hit testing and masks. Matrices chain from
 * parent to child, and both walks of the tree pass them down: hit carries the way to the stage,
 * while collect carries the way to pixels with the clipping and alpha gathered so far. Subclasses
 * supply the bounds and emit, and may replace hitInside. Nodes and their stage point at each
 * other, so a node must not outlive its stage.
 */
#include "platform/display/Node.h"

#include <cmath>

#include "platform/display/DisplayList.h"
#include "platform/display/Stage.h"

namespace platform {

// The stage keeps plain pointers to nodes, so each list that may hold this one must let go of it
// here.
Node::~Node() {
    std::erase(stage_.hovered_, this);
    std::erase(stage_.floating_, this);
    std::erase(stage_.comingNodes_, this);
    if (stage_.pressedFloating_ == this) stage_.pressedFloating_ = nullptr;
}

// Also marks the property as set by code, which writing to values_ directly would not do.
void Node::set(Property property, double value) {
    values_[static_cast<int>(property)] = value;
    setByCode_.set(static_cast<int>(property));
}

void Node::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void Node::setScale(double scaleX, double scaleY) {
    set(Property::ScaleX, scaleX);
    set(Property::ScaleY, scaleY);
}

// The scale is worked out from the unscaled bounds: a node 50 wide that is set to 100 gets a
// scaleX of 2, whatever it had before. With no width of its own there is nothing to divide by, and
// the scale stays.
void Node::setWidth(double width) {
    if (const Rect own = localBounds(); own.width > 0) set(Property::ScaleX, width / own.width);
}

void Node::setHeight(double height) {
    if (const Rect own = localBounds(); own.height > 0) set(Property::ScaleY, height / own.height);
}

// A node without a parent counts as shown only if it is the root, so a floating node or a detached
// one gives false.
bool Node::shown() const {
    return visible_ && present_ && (parent_ ? parent_->shown() : this == &stage_.root());
}

bool Node::joinedAfter(unsigned additions) const {
    return joined_ > additions || (parent_ && parent_->joinedAfter(additions));
}

Matrix Node::matrix() const {
    const Matrix placed = Matrix::of(position(), scaleX(), scaleY(), rotation());
    // The origin is the point that lands on the position and that scaling and rotation leave in
    // place, so it is subtracted before they apply.
    return origin_ == Point{} ? placed : placed * Matrix::of({-origin_.x, -origin_.y}, 1, 1);
}

Matrix Node::stageMatrix() const {
    return parent_ ? parent_->stageMatrix() * matrix() : matrix();
}

Point Node::pointer() const {
    return toLocal(stage_.pointer());
}

void Node::setMask(Node& mask) {
    mask_ = &mask;
    mask.isMask_ = true;
}

Connection Node::listen(Pointer type, PointerListener listener) {
    return pointerListeners_.connect([type, listener = std::move(listener)](const PointerEvent& event) {
        if (event.type == type) listener(event);
    });
}

bool Node::contains(const Node* other) const {
    while (other && other != this) other = other->parent_;
    return other != nullptr;
}

Node* Node::hit(Point onStage, const Matrix& parentToStage) {
    if (!visible_ || !present_ || isMask_) return nullptr;
    // The mask cuts by the upright rectangle around it on the stage, even if the mask is turned.
    if (mask_ && !mask_->stageBounds().contains(onStage)) return nullptr;
    return hitInside(onStage, parentToStage * matrix());
}

Node* Node::hitInside(Point onStage, const Matrix& toStage) {
    // The test for an inverse comes first, since a node scaled to 0 has none.
    const bool inside = toStage.invertible() && localBounds().contains(toStage.inverse().apply(onStage));
    return mouseEnabled_ && inside ? this : nullptr;
}

void Node::collect(DisplayList& list, DrawState state) const {
    // A node that is not present is not skipped here. It goes on with an alpha of 0, so that its
    // artwork can be made ready.
    if (isMask_ || (!visible_ && !list.hiddenToo)) return;
    if (mask_) {
        // At this point toPixels still starts from the parent's coordinates. Undoing the parent's
        // stage matrix leaves the step from stage to pixels, which the mask needs as it may sit
        // elsewhere in the tree. This must happen before toPixels takes in the node's own matrix.
        const Matrix stageToPixels = state.toPixels * parent_->stageMatrix().inverse();
        const Matrix maskToPixels = stageToPixels * mask_->stageMatrix();
        const Rect window = maskToPixels.apply(mask_->localBounds());
        state.mask = state.mask ? state.mask->intersected(window) : window;
        // The radius grows with the length of the mask's x axis in pixels: with a = 3 and b = 4 it
        // is multiplied by 5.
        state.maskRadius = mask_->cornerRadius() * std::hypot(maskToPixels.a, maskToPixels.b);
    }
    state.toPixels = state.toPixels * matrix();
    state.restScale *= restScale_;
    // A mirror turns everything inside it the other way.
    state.restTurn += state.restMirrored ? -restTurn_ : restTurn_;
    state.restMirrored = state.restMirrored != restMirrored_;
    state.alpha *= visible_ && present_ ? std::clamp(alpha(), 0.0, 1.0) : 0;
    emit(list, state);
}

} // namespace platform
