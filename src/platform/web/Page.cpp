/*
 * Turns a page request and its answer into a flat run of bytes and back. Plain values go out as
 * they lie in memory, so both ends must agree on type sizes and layout. Texts and lists are
 * preceded by their count and nothing is tagged, which is why each reader must take the fields in
 * exactly the order in which its writer put them. A short read or a count above the limit ends in
 * std::runtime_error.
 */
#include "platform/web/Page.h"

#include <istream>
#include <ostream>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::size_t kMaxCount = 1 << 23; // Of the bytes of a text, a list's entries or a picture's pixels.

template <typename Plain>
void put(std::ostream& out, const Plain& value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// Chosen over the template for a std::string, whose own bytes would hold a pointer that means
// nothing to another process.
void put(std::ostream& out, const std::string& text) {
    put(out, text.size());
    out << text;
}

void takeBytes(std::istream& in, void* bytes, std::size_t size) {
    if (!in.read(static_cast<char*>(bytes), size)) throw std::runtime_error("the page data is cut short");
}

template <typename Plain>
Plain take(std::istream& in) {
    Plain value;
    takeBytes(in, &value, sizeof value);
    return value;
}

std::size_t checked(std::size_t count) {
    if (count > kMaxCount) throw std::runtime_error("the page data is too large");
    return count;
}

std::size_t takeCount(std::istream& in) {
    return checked(take<std::size_t>(in));
}

std::string takeText(std::istream& in) {
    // The count is checked before the text is allocated, so a broken one throws instead of
    // claiming a huge block of memory.
    std::string text(takeCount(in), '\0');
    takeBytes(in, text.data(), text.size());
    return text;
}

} // namespace

void write(std::ostream& out, const PageSource& source) {
    put(out, source.url);
    put(out, source.html);
    put(out, source.resources.size());
    for (const auto& [url, body] : source.resources) {
        put(out, url);
        put(out, body);
    }
    put(out, source.width);
    put(out, source.height);
    put(out, source.scale);
    put(out, source.mayAsk);
}

PageSource readPageSource(std::istream& in) {
    // Initialisers in braces run from left to right, so the address is taken before the HTML, as
    // it was written.
    PageSource source{.url = takeText(in), .html = takeText(in)};
    for (auto count = takeCount(in); count > 0; --count) {
        std::string& body = source.resources[takeText(in)];
        body = takeText(in);
    }
    source.width = take<int>(in);
    source.height = take<int>(in);
    source.scale = take<double>(in);
    source.mayAsk = take<bool>(in);
    return source;
}

void write(std::ostream& out, const Page& page) {
    put(out, page.wanted.size());
    for (const std::string& url : page.wanted) put(out, url);
    // A list of wanted resources ends the answer, and readPage stops at the same place.
    if (!page.wanted.empty()) return;
    put(out, page.title);
    put(out, page.links.size());
    for (const auto& [box, url] : page.links) {
        put(out, box);
        put(out, url);
    }
    put(out, page.width);
    put(out, page.height);
    // The reader takes both sides with takeCount, so they must go out as std::size_t whatever
    // their own type is.
    put<std::size_t>(out, page.picture.width());
    put<std::size_t>(out, page.picture.height());
    out.write(reinterpret_cast<const char*>(page.picture.pixels()), page.picture.bytes());
}

Page readPage(std::istream& in) {
    Page page;
    for (auto count = takeCount(in); count > 0; --count) page.wanted.push_back(takeText(in));
    if (!page.wanted.empty()) return page;
    page.title = takeText(in);
    for (auto count = takeCount(in); count > 0; --count) page.links.push_back({take<Rect>(in), takeText(in)});
    page.width = take<int>(in);
    page.height = take<int>(in);
    const std::size_t columns = takeCount(in);
    const std::size_t rows = takeCount(in);
    // Each side alone may pass while the picture is too large: 4096 by 2048 is exactly the limit,
    // 4096 by 2049 throws.
    checked(columns * rows);
    page.picture = Image(static_cast<int>(columns), static_cast<int>(rows), true);
    takeBytes(in, page.picture.pixels(), page.picture.bytes());
    page.picture.markChanged();
    return page;
}

} // namespace platform
