/*
 * Lays out a text in a box and lists its visible rows for painting. The source string is parsed
 * and wrapped only when lines are first asked for, and the result is kept until a setter calls
 * forgetLayout. Scrolling, bounds and emit all work from these kept lines, so a change to the
 * source, style, width or wrapping must drop them. The lines are shared with display lists, which
 * can go on using them after the field has dropped its own.
 */
#include "platform/display/TextField.h"

#include <cmath>

#include "platform/display/DisplayList.h"
#include "platform/display/Markup.h"
#include "platform/render/Typesetter.h"

namespace platform {
namespace {

constexpr double kUsualPitch = 1.3; // of the font size

} // namespace

TextField::TextField(Stage& stage, TextStyle style, double width, double height)
    : Node(stage), style_(style), width_(width), height_(height) {}

std::string TextField::text() const {
    std::string plain;
    for (const TextLine& paragraph : parseParagraphs(source_, style_, html_)) {
        for (const TextRun& run : paragraph) plain += run.text;
        plain += '\n';
    }
    // Takes off the newline after the last paragraph. There is always one to take, since parsing
    // gives at least one paragraph even for an empty source.
    plain.pop_back();
    return plain;
}

void TextField::assign(const std::string& source, bool html) {
    // Setting the same text again keeps the layout, so callers may do it at every frame at little
    // cost.
    if (source == source_ && html == html_) return;
    source_ = source;
    html_ = html;
    forgetLayout();
}

void TextField::setStyle(const TextStyle& style) {
    style_ = style;
    forgetLayout();
}

void TextField::setWordWrap(bool wrap) {
    wrap_ = wrap;
    forgetLayout();
}

// Changes the width for wrapping and alignment and leaves the scale alone, unlike the method it
// overrides.
void TextField::setWidth(double width) {
    width_ = width;
    forgetLayout();
}

// Both go together, since the text width is measured from the lines.
void TextField::forgetLayout() {
    lines_.reset();
    textWidth_.reset();
}

// The reference holds only until the next forgetLayout, so do not keep it across a setter.
const std::vector<Shared<TextLine>>& TextField::lines() const {
    if (lines_) return *lines_;
    std::vector<TextLine> lines = parseParagraphs(source_, style_, html_);
    if (wrap_) {
        std::vector<TextLine> wrapped;
        for (TextLine& paragraph : lines) wrapLine(std::move(paragraph), style_, width_, wrapped);
        lines = std::move(wrapped);
    }
    lines_.emplace(std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    return *lines_;
}

double TextField::textWidth() const {
    if (!textWidth_) {
        double widest = 0;
        for (const auto& line : lines()) widest = std::max(widest, measureLine(*line, style_));
        textWidth_ = widest;
    }
    return *textWidth_;
}

double TextField::linePitch() const {
    // A pitch of 0 or less stands for the usual one, rounded up to a whole unit: a size of 12
    // gives 15.6 and so 16.
    return style_.linePitch > 0 ? style_.linePitch : std::ceil(style_.size * kUsualPitch);
}

int TextField::linesInView() const {
    // Only whole lines count, but at least one: a height of 50 at a pitch of 16 holds 3.
    return autoSize_ ? numLines() : std::max(1, static_cast<int>(height_ / linePitch()));
}

int TextField::maxScrollV() const {
    // Counts from 1, and at the largest value the last line is at the bottom: 10 lines with 3 in
    // view give 8.
    return std::max(1, numLines() - linesInView() + 1);
}

int TextField::scrollV() const {
    // Clamped when read and not when stored, because the number of lines may have changed since
    // scroll_ was set.
    return std::clamp(scroll_, 1, maxScrollV());
}

Rect TextField::localBounds() const {
    if (!autoSize_) return {0, 0, width_, height_};
    const double width = wrap_ ? width_ : textWidth();
    return {alignedOffset(*autoSize_, width_ - width), 0, width, textHeight()};
}

void TextField::emit(DisplayList& list, const DrawState& state) const {
    // An unseen field stops here before anything asks for its lines, which puts off the cost of
    // layout. A list with hiddenText wants just that layout and goes on.
    if (source_.empty() || (state.alpha == 0 && !list.hiddenText)) return;
    const Rect box = localBounds();
    const int first = scrollV() - 1;
    const int count = std::min(linesInView(), numLines() - first);
    // Centres the rows in view and not the whole text: 2 rows of 16 in a height of 60 start at 14.
    const double top = style_.middle ? (box.height - count * linePitch()) / 2 : 0;
    for (int row = 0; row < count; ++row) {
        const Shared<TextLine>& line = lines()[first + row];
        const Rect rowBox{box.x, top + row * linePitch(), box.width, linePitch()};
        // An empty line adds no item but still takes up its row. The part is the row in view, so
        // it starts at 0 however far the text is scrolled.
        if (!line->empty()) list.add(this, row, Words{line, style_}, rowBox, state);
    }
}

} // namespace platform
