#pragma once

#include <array>
#include <bitset>
#include <string>

#include "platform/Geometry.h"
#include "platform/Signal.h"

namespace platform {

class Clip;
class Node;
class Stage;
struct DisplayList;
struct DrawState;

enum class Pointer { Press, Release, Move, Leave, Wheel };

struct PointerEvent {
    Pointer type;
    Point position; // on the stage
    Node* target = nullptr;
    double wheel = 0; // notches, positive towards the end of a list
};

using PointerListener = std::function<void(const PointerEvent&)>;

// What a timeline can tween.
enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha };
inline constexpr int kPropertyCount = 6;

// Anything in the display tree: it has a place in its parent, bounds, and listeners for the pointer.
class Node {
public:
    explicit Node(Stage& stage) : stage_(stage) {}
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Stage& stage() const { return stage_; }
    Clip* parent() const { return parent_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return get(Property::X); }
    double y() const { return get(Property::Y); }
    Point position() const { return {x(), y()}; }
    double scaleX() const { return get(Property::ScaleX); }
    double scaleY() const { return get(Property::ScaleY); }
    double rotation() const { return get(Property::Rotation); }
    double alpha() const { return get(Property::Alpha); }
    void setX(double x) { set(Property::X, x); }
    void setY(double y) { set(Property::Y, y); }
    void setPosition(Point position);
    void moveBy(double dx, double dy) { setPosition({x() + dx, y() + dy}); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);
    void setRotation(double degrees) { set(Property::Rotation, degrees); }
    void setAlpha(double alpha) { set(Property::Alpha, alpha); }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Whether the parent's current frame has this child.
    bool present() const { return present_; }
    // Visible and present, as is every clip up to the stage.
    bool shown() const;
    // Whether it or a clip above it joined its parent after the stage's additions() stood at `additions`.
    bool joinedAfter(unsigned additions) const;

    // In its own coordinates. Bounds include hidden children and ignore masks.
    virtual Rect localBounds() const = 0;
    Rect bounds() const { return matrix().apply(localBounds()); }
    Rect stageBounds() const { return stageMatrix().apply(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    // These scale it; a text field and a nine-slice drawing change their box instead.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    Matrix matrix() const;
    Matrix stageMatrix() const;
    Point toLocal(Point onStage) const { return stageMatrix().inverse().apply(onStage); }
    // The pointer in its own coordinates.
    Point pointer() const;

    // Cuts it to the rectangle of another node, which must outlive it and is no longer drawn.
    void setMask(Node& mask);

    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    // Events bubble from their target up to the stage. Leave comes only to the nodes that the pointer left.
    Connection listen(Pointer type, PointerListener listener);
    // For as long as the node lives.
    void on(Pointer type, PointerListener listener) { listen(type, std::move(listener)).detach(); }
    // Whether `other` is this node or lies inside it.
    bool contains(const Node* other) const;

protected:
    // Adds what it looks like, in its own coordinates.
    virtual void emit(DisplayList& list, const DrawState& state) const = 0;
    // The node that takes a press at a point that lies inside any mask.
    virtual Node* hitInside(Point onStage, const Matrix& toStage);
    virtual double cornerRadius() const { return 0; }
    virtual Clip* asClip() { return nullptr; }

private:
    friend class Clip;
    friend class Stage;

    double get(Property property) const { return values_[static_cast<int>(property)]; }
    void set(Property property, double value);
    Node* hit(Point onStage, const Matrix& parentToStage);
    void collect(DisplayList& list, DrawState state) const;

    Stage& stage_;
    Clip* parent_ = nullptr;
    std::string name_;
    std::array<double, kPropertyCount> values_{0, 0, 1, 1, 0, 1};
    std::bitset<kPropertyCount> setByCode_;
    Point origin_;
    double restScale_ = 1;      // as laid out: what its artwork is rendered for
    double restTurn_ = 0;       // the same for its rotation, as a turn
    bool restMirrored_ = false; // and a mirror after it
    const Node* mask_ = nullptr;
    bool isMask_ = false;
    bool visible_ = true;
    bool present_ = true;
    bool mouseEnabled_ = true;
    unsigned joined_ = 0; // the stage's additions() once it joined its parent
    Signal<const PointerEvent&> pointerListeners_;
};

} // namespace platform
