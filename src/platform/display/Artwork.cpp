/*
 * Turns artwork nodes into display list entries; nothing is rendered here. Each entry names its
 * node, a part number, the content, the box to fill and the draw state. A node with nothing to
 * show adds no entry, and only the nine-slice adds more than one.
 */
#include "platform/display/Artwork.h"

#include "platform/display/DisplayList.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

// Where the three slices of one axis start and end.
using Cuts = std::array<double, 4>;

// The outer slices keep their length and the middle takes the rest: cuts 0, 10, 90, 100 at length
// 200 become 0, 10, 190, 200. At length 10 the outer ones halve, giving 0, 5, 5, 10 and an empty
// middle.
Cuts stretched(const Cuts& source, double length) {
    const double before = source[1] - source[0];
    const double after = source[3] - source[2];
    const double shrink = before + after > length ? length / (before + after) : 1;
    return {source[0], source[0] + before * shrink, source[0] + length - after * shrink, source[0] + length};
}

// Cells count row by row: index 5 is the last column of the middle row.
Rect cell(const Cuts& columns, const Cuts& rows, int index) {
    const int column = index % 3;
    const int row = index / 3;
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

} // namespace

void Box::emit(DisplayList& list, const DrawState& state) const {
    if (color_) list.add(this, 0, Fill{*color_, radius_}, rect_, state);
}

void Shape::emit(DisplayList& list, const DrawState& state) const {
    list.add(this, 0, Art{request_, false, box_}, box_, state);
}

void NineSlice::emit(DisplayList& list, const DrawState& state) const {
    const Cuts columns{source_.x, grid_.x, grid_.right(), source_.right()};
    const Cuts rows{source_.y, grid_.y, grid_.bottom(), source_.bottom()};
    for (int i = 0; i < 9; ++i) {
        const Rect piece = cell(columns, rows, i);
        const Rect box = cell(stretched(columns, box_.width), stretched(rows, box_.height), i);
        // Skipping leaves a gap in the numbers, so the other slices keep theirs.
        if (piece.empty() || box.empty()) continue;
        list.add(this, i, Slice{{request_, false, source_}, piece}, box, state);
    }
}

Picture::Picture(Stage& stage, std::string line) : Picture(stage, std::move(line), stage.pictureArea()) {}

void Picture::emit(DisplayList& list, const DrawState& state) const {
    if (!line_->empty()) list.add(this, 0, Art{line_, true, box_}, box_, state);
}

void Bitmap::setImage(Image image, Rect box) {
    image_ = std::move(image);
    box_ = box;
}

void Bitmap::emit(DisplayList& list, const DrawState& state) const {
    if (image_) list.add(this, 0, Pixels{image_}, box_, state);
}

} // namespace platform
