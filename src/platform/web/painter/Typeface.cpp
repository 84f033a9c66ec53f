/*
 * Measures, draws and splits text with Pango. A Typeface holds one layout whose attributes are set
 * in the constructor; widthOf and draw then merely exchange its text, so both measure and paint
 * with the same font settings. splitText stands apart and cuts a text into the words and blanks
 * that are to be measured and drawn.
 */
#include "platform/web/painter/Typeface.h"

#include <cmath>

namespace platform::painter {
namespace {

constexpr const char* kFamily = "BIZ UDPGothic";
// Of the size. The font's own lines stand too close for body text.
constexpr double kAscent = 1.05;
constexpr double kDescent = 0.3;
// Keeps size * PANGO_SCALE, which is 1024 times the size, well within an int.
constexpr int kMaxSize = 1000;

PangoLayout* newLayout() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Unhinted, so that a word is equally wide at every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    // Pango copies the options, and the layout holds its own reference to the context, so both can
    // be released here.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    PangoLayout* layout = pango_layout_new(context);
    g_object_unref(context);
    return layout;
}

} // namespace

Typeface::Typeface(int size, int weight, bool italic, unsigned decoration)
    : layout_(newLayout(), g_object_unref) {
    size = std::clamp(size, 1, kMaxSize);
    PangoAttrList* attributes = pango_attr_list_new();
    // New attributes cover the whole text whatever its length, so they still hold when the text is
    // replaced. Weights come down to two: 500 is normal, 600 is bold.
    for (PangoAttribute* attribute : {
             pango_attr_family_new(kFamily),
             pango_attr_size_new_absolute(size * PANGO_SCALE),
             pango_attr_weight_new(weight > PANGO_WEIGHT_MEDIUM ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL),
             pango_attr_style_new(italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL),
             pango_attr_underline_new(decoration & litehtml::font_decoration_underline ? PANGO_UNDERLINE_SINGLE
                                                                                       : PANGO_UNDERLINE_NONE),
             pango_attr_strikethrough_new((decoration & litehtml::font_decoration_linethrough) != 0),
         }) {
        // The list takes ownership of the attribute, so there is nothing to free here.
        pango_attr_list_insert(attributes, attribute);
    }
    pango_layout_set_attributes(layout_.get(), attributes);
    pango_attr_list_unref(attributes);

    // A size of 16 gives an ascent of 17, a descent of 5 and a height of 22. The height is the sum
    // of the rounded parts, so the baseline and the line always agree.
    metrics_.ascent = static_cast<int>(std::lround(size * kAscent));
    metrics_.descent = static_cast<int>(std::lround(size * kDescent));
    metrics_.height = metrics_.ascent + metrics_.descent;
    metrics_.x_height = size / 2;
}

int Typeface::widthOf(const char* text) {
    int width = 0;
    // Replaces the text of the shared layout, which is why measuring isn't const.
    pango_layout_set_text(layout_.get(), text, -1);
    pango_layout_get_pixel_size(layout_.get(), &width, nullptr);
    return width;
}

void Typeface::draw(cairo_t* canvas, const char* text, double x, double y) {
    pango_layout_set_text(layout_.get(), text, -1);
    // Pango places a line by its baseline, so the ascent is added to the top: at size 16, a y of
    // 100 puts the baseline at 117.
    cairo_move_to(canvas, x, y + metrics_.ascent);
    pango_cairo_show_layout_line(canvas, pango_layout_get_line_readonly(layout_.get(), 0));
    // Drops the current point, which would otherwise be joined to the next shape drawn on this
    // context.
    cairo_new_path(canvas);
}

void splitText(const char* text, const std::function<void(const char*)>& onWord,
               const std::function<void(const char*)>& onSpace) {
    // Pango wants one entry for each character and one more for the end of the text.
    std::vector<PangoLogAttr> breaks(g_utf8_strlen(text, -1) + 1);
    pango_get_log_attrs(text, static_cast<int>(std::strlen(text)), -1, pango_language_from_string("ja"),
                        breaks.data(), static_cast<int>(breaks.size()));
    std::string word;
    // Skipping an empty word covers blanks in a row and a break at the very start.
    const auto endWord = [&] {
        if (!word.empty()) onWord(word.c_str());
        word.clear();
    };
    auto before = breaks.begin();
    // Steps through characters and break entries together; is_line_break says that a line may
    // break before the character. "ab cd" gives the word ab, a blank and the word cd. Three kanji
    // in a row give three words, while a full stop stays with the kanji before it.
    for (const char* at = text; *at; at = g_utf8_next_char(at), ++before) {
        const std::string character(at, g_utf8_next_char(at) - at);
        // Tests ASCII blanks only. The first byte of a longer character is never one, so an
        // ideographic space becomes part of a word.
        const bool blank = g_ascii_isspace(*at);
        if (blank || before->is_line_break) endWord();
        if (blank) {
            onSpace(character.c_str());
        } else {
            word += character;
        }
    }
    endWord();
}

} // namespace platform::painter
