#pragma once

#include <optional>

#include "platform/display/Node.h"
#include "platform/display/Shared.h"
#include "platform/display/TextStyle.h"

namespace platform {

// A box of UTF-8 text. Both "\r" and "\n" break a line. Nothing is measured until a size is asked for or the
// field is drawn, and only the lines in view are drawn.
class TextField : public Node {
public:
    TextField(Stage& stage, TextStyle style, double width, double height);

    // Without markup, and with "\n" for each break.
    std::string text() const;
    void setText(const std::string& text) { assign(text, false); }
    // Takes nested <font color="#rrggbb" size="18" face="bold">, <br> and the common entities. A tag that is
    // cut short shows nothing.
    void setHtml(const std::string& html) { assign(html, true); }

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setWordWrap(bool wrap);
    // The field then fits its text, and keeps that edge where it is; a wrapping one keeps its width. The
    // position does not change: a centred field grows to both sides of the middle of its box.
    void setAutoSize(std::optional<Align> edge) { autoSize_ = edge; }

    double textWidth() const;
    double textHeight() const { return numLines() * linePitch(); }
    double linePitch() const;
    int numLines() const { return static_cast<int>(lines().size()); }
    // The first line in view, from 1; clamped.
    int scrollV() const;
    void setScrollV(int line) { scroll_ = line; }
    int maxScrollV() const;

    Rect localBounds() const override;
    void setWidth(double width) override;
    void setHeight(double height) override { height_ = height; }

protected:
    void emit(DisplayList& list, const DrawState& state) const override;

private:
    void assign(const std::string& source, bool html);
    void forgetLayout();
    const std::vector<Shared<TextLine>>& lines() const;
    int linesInView() const;

    TextStyle style_;
    double width_;
    double height_;
    std::string source_;
    bool html_ = false;
    bool wrap_ = false;
    std::optional<Align> autoSize_;
    int scroll_ = 1;
    mutable std::optional<std::vector<Shared<TextLine>>> lines_;
    mutable std::optional<double> textWidth_;
};

} // namespace platform
