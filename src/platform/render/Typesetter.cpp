#include "platform/render/Typesetter.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "platform/drawing/Color.h"
#include "platform/render/Canvas.h"
#include "platform/render/Phrases.h"

namespace platform {
namespace {

// By Font. The bold face also lends the symbols that the others lack.
constexpr const char* kFamilies[] = {"MotoyaLMaru", "BIZ UDPGothic", "RocknRoll One"};
// How far the baseline lies below the middle of a full-width character, of its size.
constexpr double kBaselineDrop = 0.38;
// Latin, digits, both kana, kanji, the punctuation and the signs that the story shows, some of which come
// from another typeface.
constexpr const char* kSample = "Aa1 %あア漢、。！？…「」ー〜▼★♪→";
// Every line is laid out as if its style had this size and then scaled, for each new size costs the font
// machinery milliseconds to set up. Unhinted text scales exactly.
constexpr double kLayoutSize = 64;

template <typename T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

int toPango(double units) {
    return static_cast<int>(std::lround(units * PANGO_SCALE));
}

// Unhinted, so that a line is equally wide at every scale.
Owned<PangoContext> makeContext() {
    Owned<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()),
                                g_object_unref);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string("ja"));
    return context;
}

// Layout units to the text's own.
double unitOf(const TextStyle& style) {
    return style.size > 0 ? style.size / kLayoutSize : 1;
}

// The typeface, and the bold face for the symbols that it lacks.
std::vector<PangoAttribute*> faceOf(Font font) {
    const std::string families = std::string(kFamilies[static_cast<int>(font)]) + "," + kFamilies[1];
    return {pango_attr_family_new(families.c_str()),
            pango_attr_weight_new(font == Font::Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL)};
}

Owned<PangoLayout> layOut(const TextLine& line, const TextStyle& style) {
    thread_local const Owned<PangoContext> context = makeContext();
    Owned<PangoLayout> layout(pango_layout_new(context.get()), g_object_unref);
    PangoAttrList* attributes = pango_attr_list_new();
    for (PangoAttribute* attribute : faceOf(style.font)) pango_attr_list_insert(attributes, attribute);
    const double unit = unitOf(style);
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(toPango(style.letterSpacing / unit)));
    std::string text;
    for (const TextRun& run : line) {
        const auto channel = [&](int shift) {
            return static_cast<guint16>((run.color >> shift & 0xff) * 0x101);
        };
        std::vector<PangoAttribute*> looks = {pango_attr_size_new_absolute(toPango(run.size / unit)),
                                              pango_attr_foreground_new(channel(16), channel(8), channel(0))};
        if (run.font) std::ranges::copy(faceOf(*run.font), std::back_inserter(looks));
        for (PangoAttribute* attribute : looks) {
            attribute->start_index = text.size();
            attribute->end_index = text.size() + run.text.size();
            pango_attr_list_insert(attributes, attribute);
        }
        text += run.text;
    }
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    return layout;
}

double widthOf(PangoLayout* layout) {
    int width = 0;
    pango_layout_get_size(layout, &width, nullptr);
    return pango_units_to_double(width);
}

// No character is wider than its size, which spares a long text from being shaped line by line.
bool surelyFits(const TextLine& line, const TextStyle& style, double width) {
    double most = 0;
    for (const TextRun& run : line) {
        most += g_utf8_strlen(run.text.data(), std::ssize(run.text)) * (run.size + style.letterSpacing);
    }
    return most <= width;
}

// Forbids line breaks inside each phrase that fits a line, leaving the longer ones to the usual rules.
void keepPhrasesWhole(PangoLayout* layout, const TextStyle& style, double width) {
    const std::string_view text = pango_layout_get_text(layout);
    const double most = width / (style.size + style.letterSpacing);
    PangoAttrList* attributes = pango_attr_list_copy(pango_layout_get_attributes(layout));
    for (const auto& [first, last] : phrasesOf(text)) {
        if (g_utf8_strlen(text.data() + first, last - first) > most) continue;
        PangoAttribute* whole = pango_attr_allow_breaks_new(false);
        whole->start_index = first;
        whole->end_index = last;
        pango_attr_list_insert(attributes, whole);
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

TextLine bytesOf(const TextLine& line, int start, int length) {
    TextLine part;
    for (const TextRun& run : line) {
        const int size = static_cast<int>(run.text.size());
        const int from = std::max(start, 0);
        const int to = std::min(start + length, size);
        if (from < to) part.push_back({run.text.substr(from, to - from), run.color, run.size, run.font});
        start -= size;
    }
    return part;
}

} // namespace

void requireFonts() {
    for (const char* family : kFamilies) {
        const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
            FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr), FcPatternDestroy);
        const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
            FcFontList(nullptr, pattern.get(), nullptr), FcFontSetDestroy);
        if (!found || found->nfont == 0)
            throw std::runtime_error(std::string("the font ") + family + " is missing");
    }
}

void warmUp(Font font) {
    measureLine({{kSample, 0, kLayoutSize}}, {.font = font, .size = kLayoutSize});
}

double measureLine(const TextLine& line, const TextStyle& style) {
    return widthOf(layOut(line, style).get()) * unitOf(style);
}

void wrapLine(TextLine paragraph, const TextStyle& style, double width, std::vector<TextLine>& lines) {
    if (surelyFits(paragraph, style, width)) {
        lines.push_back(std::move(paragraph));
        return;
    }
    const auto layout = layOut(paragraph, style);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    if (style.phrases) keepPhrasesWhole(layout.get(), style, width);
    pango_layout_set_width(layout.get(), toPango(width / unitOf(style)));
    for (GSList* item = pango_layout_get_lines_readonly(layout.get()); item; item = item->next) {
        const auto* line = static_cast<const PangoLayoutLine*>(item->data);
        lines.push_back(bytesOf(paragraph, line->start_index, line->length));
    }
}

Raster rasteriseLine(const TextLine& line, const TextStyle& style, double scale) {
    const auto layout = layOut(line, style);
    PangoLayoutLine* shaped = pango_layout_get_line_readonly(layout.get(), 0);
    PangoRectangle ink;
    pango_layout_line_get_extents(shaped, &ink, nullptr);
    const double unit = unitOf(style);
    // In layout units.
    const Point pen{alignedOffset(style.align, -widthOf(layout.get())), kLayoutSize * kBaselineDrop};
    const Rect inked{pen.x + pango_units_to_double(ink.x), pen.y + pango_units_to_double(ink.y),
                     pango_units_to_double(ink.width), pango_units_to_double(ink.height)};
    const Matrix toPixels = Matrix::of({}, scale * unit, scale * unit);
    const Rect pixels = toPixels.apply(inked).grown(scale * (style.outlineWidth + 1)).rounded();

    const Image image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    const Canvas canvas(image);
    canvas.transform(Matrix::of({-pixels.x, -pixels.y}, scale * unit, scale * unit));
    if (style.outlineWidth > 0) {
        cairo_move_to(canvas, pen.x, pen.y);
        pango_cairo_layout_line_path(canvas, shaped);
        const Color color = Color::fromRgb(style.outlineColor);
        cairo_set_source_rgb(canvas, color.r, color.g, color.b);
        cairo_set_line_width(canvas, 2 * style.outlineWidth / unit);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        cairo_set_tolerance(canvas, 0.4);
        // The finest antialiasing took a millisecond or more for a line of kanji, and it shows only on the
        // outline's outer edge.
        cairo_set_antialias(canvas, CAIRO_ANTIALIAS_FAST);
        cairo_stroke(canvas);
        cairo_set_antialias(canvas, CAIRO_ANTIALIAS_DEFAULT);
    }
    cairo_move_to(canvas, pen.x, pen.y);
    pango_cairo_show_layout_line(canvas, shaped);
    return {image, Matrix::of({}, 1 / scale, 1 / scale).apply(pixels)};
}

} // namespace platform
