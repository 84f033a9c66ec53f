#pragma once

#include <litehtml/litehtml.h>
#include <pango/pangocairo.h>

namespace platform::painter {

// One size and style of the font in which all pages are set.
class Typeface {
public:
    Typeface(int size, int weight, bool italic, unsigned decoration);

    const litehtml::font_metrics& metrics() const { return metrics_; }
    int widthOf(const char* text);
    // In the present colour, from the top left corner of its line.
    void draw(cairo_t* canvas, const char* text, double x, double y);

private:
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout_;
    litehtml::font_metrics metrics_;
};

// Cuts text where a line may break, which in Japanese is not only at blanks.
void splitText(const char* text, const std::function<void(const char*)>& onWord,
               const std::function<void(const char*)>& onSpace);

} // namespace platform::painter
