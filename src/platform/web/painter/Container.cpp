/*
 * Answers litehtml's calls for fonts, text widths, resources and drawing. Fonts and the canvas
 * travel through litehtml as plain handles, which are cast back here to a Typeface and a cairo
 * context. Addresses are resolved against their base before resources_ is asked for what they
 * name. The drawing methods here go through drawClipped, which applies the clips gathered by
 * set_clip.
 */
#include "platform/web/painter/Container.h"

#include <numbers>

namespace platform::painter {
namespace {

constexpr int kDotsPerInch = 96;

Typeface& typeface(Container::Handle font) {
    return *reinterpret_cast<Typeface*>(font);
}

} // namespace

// The family name is ignored: fonts differ only in size, weight, slant and decoration. The metrics
// are filled in only if asked for.
Container::Handle Container::create_font(const char*, int size, int weight, litehtml::font_style style,
                                         unsigned decoration, litehtml::font_metrics* metrics) {
    Typeface& made = typefaces_.emplace_back(size, weight, style == litehtml::fontStyleItalic, decoration);
    if (metrics) *metrics = made.metrics();
    // The handle is the element's address, so typefaces_ must keep its elements in place while it
    // grows, as a std::deque does and a std::vector does not.
    return reinterpret_cast<Handle>(&made);
}

int Container::text_width(const char* text, Handle font) {
    return typeface(font).widthOf(text);
}

void Container::split_text(const char* text, const Callback& onWord, const Callback& onSpace) {
    splitText(text, onWord, onSpace);
}

const Image& Container::image(const char* source, const char* base) {
    // Either pointer may be null and then counts as an empty text.
    return resources_.image(resources_.resolve(source ? source : "", base ? base : ""));
}

void Container::get_image_size(const char* source, const char* base, litehtml::size& size) {
    const Image& found = image(source, base);
    size.width = found.width();
    size.height = found.height();
}

void Container::import_css(std::string& text, const std::string& url, std::string& base) {
    // On entry the base is that of the importing text; on return it is the stylesheet's own
    // address, so that relative addresses within it resolve from there. It must be set before the
    // body is looked up by it.
    base = resources_.resolve(url, base);
    text = resources_.body(base);
}

void Container::set_base_url(const char* url) {
    // A null or empty address leaves the base as it was.
    if (url && *url) resources_.setBase(url);
}

void Container::set_caption(const char* caption) {
    // The first caption that is not empty stays; later ones are ignored.
    if (title_.empty()) title_ = caption;
}

// Each clip narrows the one before, so drawing is confined to the area common to them all. A cairo
// clip can only shrink, so restoring the saved state is what widens it again. It also undoes
// whatever `draw` did to the transformation, colour or fill rule.
void Container::drawClipped(Handle target, const std::function<void(cairo_t*)>& draw) const {
    auto* canvas = reinterpret_cast<cairo_t*>(target);
    cairo_save(canvas);
    for (const auto& [box, radii] : clips_) {
        addBox(canvas, box, radii);
        cairo_clip(canvas);
    }
    draw(canvas);
    cairo_restore(canvas);
}

void Container::draw_text(Handle target, const char* text, Handle font, litehtml::web_color color,
                          const litehtml::position& place) {
    drawClipped(target, [&](cairo_t* canvas) {
        setColor(canvas, color);
        typeface(font).draw(canvas, text, place.x, place.y);
    });
}

void Container::draw_list_marker(Handle target, const litehtml::list_marker& marker) {
    drawClipped(target, [&](cairo_t* canvas) {
        const Rect box = toRect(marker.pos);
        setColor(canvas, marker.color);
        // Whatever kind of marker is asked for, it becomes a filled disc as wide as its box: a
        // width of 10 gives a radius of 5.
        cairo_arc(canvas, box.centre().x, box.centre().y, box.width / 2, 0, 2 * std::numbers::pi);
        cairo_fill(canvas);
    });
}

void Container::draw_background(Handle target, const litehtml::background_paint& background) {
    // Looked up with the background's own base, which may be that of a stylesheet and not of the
    // page.
    const Image& picture = image(background.image.c_str(), background.baseurl.c_str());
    drawClipped(target, [&](cairo_t* canvas) { paintBackground(canvas, background, picture); });
}

void Container::draw_borders(Handle target, const litehtml::borders& borders, const litehtml::position& box,
                             bool) {
    drawClipped(target, [&](cairo_t* canvas) { paintBorders(canvas, borders, toRect(box)); });
}

void Container::set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) {
    // Clips pile up in the order in which they are set, and each later drawing goes through the
    // whole pile.
    clips_.emplace_back(toRect(box), radii);
}

void Container::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    // Window and device get the same size, so style rules that test either one agree.
    media.width = media.device_width = window_.width;
    media.height = media.device_height = window_.height;
    media.color = 8;
    media.resolution = kDotsPerInch;
}

} // namespace platform::painter
