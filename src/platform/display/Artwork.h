#pragma once

#include <optional>

#include "platform/display/Node.h"
#include "platform/display/Shared.h"
#include "platform/render/Image.h"

namespace platform {

// A plain rectangle. Without a colour it is unseen, but still has bounds and takes presses.
class Box : public Node {
public:
    Box(Stage& stage, Rect rect, std::optional<std::uint32_t> color = {}, double radius = 0)
        : Node(stage), rect_(rect), color_(color), radius_(radius) {}

    Rect localBounds() const override { return rect_; }

protected:
    void emit(DisplayList& list, const DrawState& state) const override;
    double cornerRadius() const override { return radius_; }

private:
    Rect rect_;
    std::optional<std::uint32_t> color_;
    double radius_;
};

// The part of a drawing (docs/drawing.md) that lies inside a box.
class Shape : public Node {
public:
    Shape(Stage& stage, std::string request, Rect box)
        : Node(stage), request_(std::move(request)), box_(box) {}

    Rect localBounds() const override { return box_; }

protected:
    void emit(DisplayList& list, const DrawState& state) const override;

private:
    Shared<std::string> request_;
    Rect box_;
};

// A drawing that resizes by stretching what lies inside a grid, so that its corners keep their shape. In a
// size too small for the corners, they shrink.
class NineSlice : public Node {
public:
    NineSlice(Stage& stage, std::string request, Rect box, Rect grid)
        : Node(stage), request_(std::move(request)), source_(box), grid_(grid), box_(box) {}

    Rect localBounds() const override { return box_; }
    void setWidth(double width) override { box_.width = width; }
    void setHeight(double height) override { box_.height = height; }

protected:
    void emit(DisplayList& list, const DrawState& state) const override;

private:
    Shared<std::string> request_;
    Rect source_;
    Rect grid_;
    Rect box_;
};

// A composed picture (docs/drawing.md), or nothing while its line is empty. Rendering one takes longer than a
// frame: tell Stage::preparePictures what is coming.
class Picture : public Node {
public:
    // Covers the screen.
    explicit Picture(Stage& stage, std::string line = {});
    Picture(Stage& stage, std::string line, Rect box) : Node(stage), line_(std::move(line)), box_(box) {}

    const std::string& line() const { return *line_; }
    void setLine(std::string line) { line_ = std::move(line); }
    Rect localBounds() const override { return box_; }

protected:
    void emit(DisplayList& list, const DrawState& state) const override;

private:
    Shared<std::string> line_;
    Rect box_;
};

// Pixels from elsewhere, stretched over a box. Give it a new image to change them.
class Bitmap : public Node {
public:
    using Node::Node;

    void setImage(Image image, Rect box);
    Rect localBounds() const override { return box_; }

protected:
    void emit(DisplayList& list, const DrawState& state) const override;

private:
    Image image_;
    Rect box_;
};

} // namespace platform
