/*
 * Links litehtml to the Resources of one page and to cairo. While the document is parsed and laid
 * out, litehtml comes here for stylesheets, image sizes, fonts and text widths. While it draws, it
 * hands back the target that was given to document.draw, which in Layout.cpp is a cairo_t pointer
 * cast to an integer. Fonts, clips and the title gather in the object meanwhile, so it belongs to
 * a single page and must outlive the document that calls it.
 */
#pragma once

#include <litehtml/litehtml.h>

#include <list>

#include "platform/web/painter/Boxes.h"
#include "platform/web/painter/Resources.h"
#include "platform/web/painter/Typeface.h"

namespace platform::painter {

// All that litehtml asks of its surroundings: fonts, images, stylesheets, and drawing on a cairo context.
class Container final : public litehtml::document_container {
public:
    using Handle = litehtml::uint_ptr;
    using Callback = std::function<void(const char*)>;

    Container(const PageSource& source, Resources& resources)
        : window_(0, 0, source.width, source.height), resources_(resources) {}

    const std::string& title() const { return title_; }

    Handle create_font(const char* family, int size, int weight, litehtml::font_style style,
                       unsigned decoration, litehtml::font_metrics* metrics) override;
    int text_width(const char* text, Handle font) override;
    void split_text(const char* text, const Callback& onWord, const Callback& onSpace) override;
    // At 96 pixels to the inch a point is 4/3 of a pixel. Integer division rounds down, so 9
    // points give 12 pixels and 10 give 13.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // The returned image is dropped here, as the call is made for its effect alone.
    void load_image(const char* source, const char* base, bool) override { image(source, base); }
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;
    void import_css(std::string& text, const std::string& url, std::string& base) override;
    void set_base_url(const char* url) override;
    void set_caption(const char* caption) override;

    void draw_text(Handle target, const char* text, Handle font, litehtml::web_color color,
                   const litehtml::position& place) override;
    void draw_list_marker(Handle target, const litehtml::list_marker& marker) override;
    void draw_background(Handle target, const litehtml::background_paint& background) override;
    void draw_borders(Handle target, const litehtml::borders& borders, const litehtml::position& box,
                      bool) override;
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) override;
    // Needs a clip on the stack, since pop_back on an empty vector is undefined. Clips nest, so
    // the last one set goes first.
    void del_clip() override { clips_.pop_back(); }

    void get_client_rect(litehtml::position& client) const override { client = window_; }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string&) const override { language = "ja"; }

    // A page that is painted once has no use for these.
    void delete_font(Handle) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    // A null result tells litehtml to build its own element for the tag.
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

private:
    const Image& image(const char* source, const char* base);
    void drawClipped(Handle target, const std::function<void(cairo_t*)>& draw) const;

    litehtml::position window_;
    Resources& resources_;
    // A list, as its elements keep their addresses when more are added. Since delete_font does
    // nothing, a typeface lives as long as the container.
    std::list<Typeface> typefaces_;
    std::vector<std::pair<Rect, litehtml::border_radiuses>> clips_;
    std::string title_;
};

} // namespace platform::painter
