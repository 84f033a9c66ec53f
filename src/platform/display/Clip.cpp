// A clip's children. Its timeline is in ClipTimeline.cpp.
#include "platform/display/Clip.h"

#include <cmath>

#include "platform/ContentError.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace platform {
namespace {

// Clips made in code keep a pointer to this, so it has to outlive them.
const ClipSpec kEmptyClip;

// Artwork that a playing timeline reaches within this many frames is made ready.
constexpr int kLookAhead = 20;

} // namespace

Clip::Clip(Stage& stage) : Clip(stage, kEmptyClip) {}

Clip::Clip(Stage& stage, const std::string& symbol) : Clip(stage, stage.clips().get(symbol)) {}

// The clip keeps pointers to the design and to its child specs, so the design must stay in place,
// with its children unchanged, for as long as the clip lives.
Clip::Clip(Stage& stage, const ClipSpec& design) : Node(stage), design_(&design) {
    for (const ChildSpec& child : design.children) place(child);
    // Masks wait until all children are placed, because a mask may come later in the list than the
    // child it covers.
    for (const auto& [child, node] : placed_) {
        if (!child->mask.empty()) node->setMask(this->child(child->mask));
    }
    showFrame(1);
    runDueScript();
}

Clip::~Clip() {
    // Last first: what was added later may refer to what was there before it.
    while (!children_.empty()) children_.pop_back();
}

void Clip::place(const ChildSpec& placement) {
    Node& node = adopt(placement.make(stage()));
    node.name_ = placement.name;
    node.values_ = placement.values;
    node.origin_ = placement.origin;
    // The larger stretch counts: scales of -2 and 0.5 with a detail of 1.5 give 3. A node at rest
    // with no size counts as scale 1, so that the result does not collapse to 0.
    node.restScale_ = std::max(std::abs(node.scaleX()), std::abs(node.scaleY()));
    if (node.restScale_ == 0) node.restScale_ = 1;
    node.restScale_ *= placement.detail;
    // Upside down is a half turn of the mirror image.
    node.restTurn_ = node.rotation() + (node.scaleY() < 0 ? 180 : 0);
    // Two negative scales are a plain half turn, not a mirror image: -1 and -1 give 180 above and
    // false here, while 1 and -1 give 180 and true.
    node.restMirrored_ = node.scaleX() * node.scaleY() < 0;
    node.present_ = placement.presentOn(1);
    if (placement.hidden) node.hide();
    if (!placement.input) {
        node.setMouseEnabled(false);
        // Switching off the clip alone would leave its children open to hits.
        if (Clip* clip = node.asClip()) clip->ignoreInput();
    }
    placed_.push_back({&placement, &node});
}

const std::string& Clip::symbol() const {
    return design_->symbol;
}

// Follows a dotted path: "panel.title" finds panel first, then title inside it. Children present
// on the current frame win over absent ones of the same name. The first match for a part is final:
// if the rest is not inside it, the answer is null.
Node* Clip::find(std::string_view path) const {
    const auto dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    Node* node = findName(name, true);
    if (!node) node = findName(name, false);
    if (!node || dot == std::string_view::npos) return node;
    return node->asClip() ? node->asClip()->find(path.substr(dot + 1)) : nullptr;
}

// Direct children come before deeper ones. An unnamed clip is looked through as if its children
// were here, but a named one is not entered: its name has to be in the path.
Node* Clip::findName(std::string_view name, bool presentOnly) const {
    for (const auto& child : children_) {
        if (child->name_ == name && (child->present_ || !presentOnly)) return child.get();
    }
    for (const auto& child : children_) {
        if (!child->name_.empty() || !child->asClip() || (presentOnly && !child->present_)) continue;
        if (Node* found = child->asClip()->findName(name, presentOnly)) return found;
    }
    return nullptr;
}

void Clip::missing(std::string_view path) const {
    const std::string file = symbol().empty() ? "a clip made in code" : "clips/" + symbol() + ".yaml";
    throw ContentError(file + " has no fitting \"" + std::string(path) + "\", which the code asks for");
}

TextField& Clip::text(std::string_view path) const {
    return child<TextField>(path);
}

std::vector<Node*> Clip::children() const {
    std::vector<Node*> nodes;
    for (const auto& child : children_) nodes.push_back(child.get());
    return nodes;
}

Node& Clip::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // A stamp that rises with each addition on the stage.
    child->joined_ = ++stage().additions_;
    if (Clip* clip = child->asClip()) {
        childClips_.push_back(clip);
        wake();
    }
    return *children_.emplace_back(std::move(child));
}

int Clip::childIndex(const Node& child) const {
    const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void Clip::removeChild(Node& child) {
    const int index = childIndex(child);
    if (index < 0) return;
    child.parent_ = nullptr;
    // The timeline must not keep a pointer to a node that has left the clip.
    std::erase_if(placed_, [&](const Placed& placed) { return placed.node == &child; });
    // For a child that is no clip this looks for null, which the list never holds.
    std::erase(childClips_, child.asClip());
    // The stage takes ownership, so the child is not destroyed while this call still refers to it.
    // The erase below drops only the emptied pointer.
    stage().removed_.push_back(std::move(children_[index]));
    children_.erase(children_.begin() + index);
}

void Clip::removeChildren() {
    while (!children_.empty()) removeChild(*children_.back());
}

void Clip::setChildIndex(Node& child, int index) {
    const int from = childIndex(child);
    if (from < 0) return;
    auto moved = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    // The index counts without the child itself. With three children, raise passes 3, which is
    // clamped to 2, the end of the two that remain.
    children_.insert(children_.begin() + std::clamp<int>(index, 0, children_.size()), std::move(moved));
    // Rebuilt so that the clips stay in the same order as the children.
    childClips_.clear();
    for (const auto& each : children_) {
        if (Clip* clip = each->asClip()) childClips_.push_back(clip);
    }
}

void Clip::raise(Node& child) {
    setChildIndex(child, static_cast<int>(children_.size()));
}

void Clip::ignoreInput() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

Rect Clip::localBounds() const {
    Rect all;
    for (const auto& child : children_) {
        if (child->present_) all = all.united(child->bounds());
    }
    return all;
}

void Clip::emit(DisplayList& list, const DrawState& state) const {
    for (const auto& child : children_) {
        if (child->present_ || list.hiddenToo) child->collect(list, state);
    }
    // A stopped or single-frame clip will not play into later artwork, and with hiddenToo the loop
    // above has collected every child already.
    if (list.hiddenToo || !playing_ || design_->frames == 1) return;
    for (const auto& [placement, node] : placed_) {
        // At frame 10 these are the children that first appear on frames 11 to 30.
        if (placement->firstFrame > frame_ && placement->firstFrame <= frame_ + kLookAhead)
            node->collect(list, state);
    }
}

Node* Clip::hitInside(Point onStage, const Matrix& toStage) {
    if (!mouseEnabled() && !mouseChildren_) return nullptr;
    // From the last child back, since later ones are collected, and so lie, above earlier ones.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        Node* target = (*child)->hit(onStage, toStage);
        if (!target) continue;
        // An unnamed child that is no clip counts as part of this clip's own drawing, so a hit on
        // it goes to the clip. If the clip itself takes no input, the search goes on with the
        // children below.
        const bool ownArtwork = target == child->get() && target->name_.empty() && !target->asClip();
        if (mouseChildren_ && !ownArtwork) return target;
        if (mouseEnabled()) return this;
    }
    return nullptr;
}

} // namespace platform
