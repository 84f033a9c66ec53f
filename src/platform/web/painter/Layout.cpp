/*
 * Turns the HTML of a PageSource into a Page with a title, a picture and link boxes. layOut parses
 * the document first, which makes the container ask Resources for what the page refers to. It then
 * either returns the list of what is lacking, or renders, collects the links and paints. Rendering
 * has to come before the last two, because it gives the elements their places.
 */
#include "platform/web/painter/Layout.h"

#include <cmath>

#include "platform/Strings.h"
#include "platform/render/Canvas.h"
#include "platform/web/painter/Container.h"

namespace platform::painter {
namespace {

// What lies lower is cut off, and a long page is painted at a lower resolution.
constexpr int kMaxHeight = 8000;
// In pixels of the finished picture, which paint keeps to by lowering the scale.
constexpr double kMaxPixels = 4e6;
constexpr std::size_t kMaxLinkBoxes = 4096;
constexpr std::size_t kMaxUrlSize = 2048;

// The initial display value in CSS is inline, so without these rules headings, paragraphs and
// tables would all run together as text. A page's own styles can override them.
constexpr const char* kDefaultStyle = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, center, blockquote, address, form,
    header, footer, main, nav, section, article, aside, figure, figcaption { display: block }
    head, title, meta, link, base, style, script, template, iframe, input, select, textarea, [hidden] {
        display: none }
    body { margin: 8px }
    p, ul, ol, dl, pre, blockquote, figure { margin-top: 1em; margin-bottom: 1em }
    h1, h2, h3, h4, h5, h6 { margin-top: 0.7em; margin-bottom: 0.7em }
    h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
    h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.17em } small { font-size: 0.83em }
    i, em { font-style: italic }
    u { text-decoration: underline } s, del { text-decoration: line-through }
    a:link { color: #0000ee; text-decoration: underline }
    br { display: inline-block } br[clear="all"] { clear: both }
    img, button { display: inline-block }
    img[align="left"] { float: left } img[align="right"] { float: right }
    center, th { text-align: center }
    pre { white-space: pre }
    hr { margin-top: 0.5em; margin-bottom: 0.5em; border-top: 1px solid #999999 }
    ul, ol { padding-left: 40px } dd, blockquote { margin-left: 40px }
    ul { list-style-type: disc } ol { list-style-type: decimal } li { display: list-item }
    table { display: table; border-collapse: separate; border-spacing: 2px }
    caption { display: table-caption } thead { display: table-header-group }
    tbody { display: table-row-group } tfoot { display: table-footer-group } tr { display: table-row }
    td, th { display: table-cell; vertical-align: middle; padding: 1px }
)";

// Where an element lies on the page: a box for each line of an inline one.
std::vector<Rect> boxesOf(litehtml::element& element) {
    // A block or a replaced element such as an image is one box. The placement covers the content
    // alone, so the paddings are added to make the whole area clickable.
    litehtml::position place = element.get_placement();
    if (element.get_display() != litehtml::display_inline || element.is_replaced()) {
        place += element.get_paddings();
        return {toRect(place)};
    }
    litehtml::position::vector lines;
    // These boxes are relative to the element, hence the shift by its placement below. A link that
    // wraps once gives two boxes, and the blank space beside them stays outside.
    element.get_inline_boxes(lines);
    std::vector<Rect> boxes;
    for (const auto& line : lines) {
        boxes.push_back(toRect({place.x + line.x, place.y + line.y, line.width, line.height}));
    }
    return boxes;
}

// What stands inside a link may reach beyond the link's own box, as an image or a float does.
void findLinks(litehtml::element& element, std::string url, const Resources& resources, Page& page) {
    // An invisible element takes its whole subtree with it. Text nodes need no box of their own,
    // as the element around them has one.
    if (!element.is_visible() || element.get_display() == litehtml::display_inline_text) return;
    const char* href = element.get_tagName() == std::string_view("a") ? element.get_attr("href") : nullptr;
    // A reference within the page leaves the url as it was, which outside a link is empty. One
    // that can't be resolved makes it empty, so nothing below it is linked either. As url is
    // passed by value, a change reaches the children but not the siblings.
    if (href && *href != '#') url = resources.resolve(href);
    if (!url.empty() && url.size() <= kMaxUrlSize && page.links.size() < kMaxLinkBoxes) {
        for (const Rect& box : boxesOf(element)) page.links.push_back({box, url});
    }
    for (std::size_t index = 0; index < element.get_children_count(); ++index) {
        findLinks(*element.get_child(static_cast<int>(index)), url, resources, page);
    }
}

Image paint(litehtml::document& document, int width, int height, double scale) {
    // For a page of 800 by 8000 the root is sqrt(0.625), about 0.79, which gives a picture of 632
    // by 6325. Dividing the double twice also avoids the product of two ints.
    scale = std::min(scale, std::sqrt(kMaxPixels / width / height));
    Image picture(static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale)),
                  true);
    const Canvas canvas(picture);
    // The sides are rounded separately, so each axis gets its own factor, here 632/800 and
    // 6325/8000, and the page fills the picture to its edges. All drawing after this is in page
    // units.
    cairo_scale(canvas, 1.0 * picture.width() / width, 1.0 * picture.height() / height);
    // A page that sets no background shows on white.
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_paint(canvas);
    const litehtml::position all(0, 0, width, height);
    document.draw(reinterpret_cast<litehtml::uint_ptr>(static_cast<cairo_t*>(canvas)), 0, 0, &all);
    return picture;
}

} // namespace

Page layOut(const PageSource& source) {
    // The order of these locals matters: the document keeps pointers to the container and the
    // context, and the container refers to the resources, so the document has to be destroyed
    // first.
    litehtml::context context;
    context.load_master_stylesheet(kDefaultStyle);
    Resources resources(source);
    Container container(source, resources);
    const auto document = litehtml::document::createFromUTF8(source.html.c_str(), &container, &context);
    // Comes before rendering, so a page that will be laid out again costs no more than its
    // parsing. When the source may not ask, the page is painted with whatever is there.
    if (source.mayAsk && !resources.wanted().empty()) return {.wanted = resources.wanted()};

    Page page{.title = std::string(trimmed(container.title())), .width = std::max(source.width, 1)};
    document->render(page.width);
    // At least as tall as the window and never zero, since paint divides by both sides. In a
    // window of 600, a document of 300 gives 600 and one of 12000 gives 8000.
    page.height = std::clamp(std::max(document->height(), source.height), 1, kMaxHeight);
    findLinks(*document->root(), "", resources, page);
    page.picture = paint(*document, page.width, page.height, source.scale);
    return page;
}

} // namespace platform::painter
