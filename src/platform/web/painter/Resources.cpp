/*
 * Looks up the fetched bodies of a page by url, decodes its images and records what was missing.
 * Stylesheets come through body directly; image goes through body and keeps the decoded result.
 * Both change the object, as a miss adds to wanted_, which layOut reads after parsing.
 */
#include "platform/web/painter/Resources.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>

#include "platform/Strings.h"
#include "platform/net/Url.h"

namespace platform::painter {
namespace {

constexpr std::size_t kMaxWanted = 256;

// Goes by the first bytes, not by the url or a declared type. Null means that no decoder is
// started at all.
const char* formatOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return "png";
    if (bytes.starts_with("\xFF\xD8")) return "jpeg";
    return bytes.starts_with("GIF8") ? "gif" : nullptr;
}

Image toImage(const GdkPixbuf* pixbuf) {
    Image image(gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf));
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    // Rows may be padded, so each one starts at a multiple of the stride and not where the last
    // one ended.
    const std::size_t stride = gdk_pixbuf_get_rowstride(pixbuf);
    std::uint32_t* out = image.pixels();
    for (int y = 0; y < image.height(); ++y) {
        const guint8* in = gdk_pixbuf_read_pixels(pixbuf) + y * stride;
        for (int x = image.width(); x > 0; --x, in += channels) {
            // Colours are stored multiplied by alpha, as cairo expects: a red of 200 at alpha 128
            // becomes 200 * 128 / 255 = 100. Without an alpha channel, 255 leaves them unchanged.
            const std::uint32_t alpha = channels == 4 ? in[3] : 255;
            *out++ = alpha << 24 | in[0] * alpha / 255 << 16 | in[1] * alpha / 255 << 8 | in[2] * alpha / 255;
        }
    }
    image.markChanged();
    return image;
}

Image decode(const std::string& bytes) {
    const char* format = formatOf(bytes);
    const std::unique_ptr<GdkPixbufLoader, decltype(&g_object_unref)> loader(
        format ? gdk_pixbuf_loader_new_with_type(format, nullptr) : nullptr, g_object_unref);
    if (!loader) return {};
    gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr);
    // Closing ends the decoding and fails on broken data, which then counts as no image.
    if (!gdk_pixbuf_loader_close(loader.get(), nullptr)) return {};
    // The pixbuf belongs to the loader, so its pixels are copied before the loader goes.
    const GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
    return pixbuf ? toImage(pixbuf) : Image();
}

} // namespace

std::string Resources::resolve(const std::string& reference, const std::string& base) const {
    // Escapes in the address stay as written.
    const auto flags = static_cast<GUriFlags>(G_URI_FLAGS_ENCODED | G_URI_FLAGS_PARSE_RELAXED);
    const std::string relative(trimmed(reference));
    const std::unique_ptr<char, decltype(&g_free)> url(
        g_uri_resolve_relative((base.empty() ? base_ : base).c_str(), relative.c_str(), flags, nullptr), g_free);
    // An empty reference would otherwise resolve to the base itself.
    return url && !relative.empty() ? url.get() : "";
}

std::string Resources::body(const std::string& url) {
    // An entry with an empty body also counts as found, so it is not asked for again.
    if (const auto found = bodies_.find(url); found != bodies_.end()) return found->second;
    if (isWebUrl(url) && wanted_.size() < kMaxWanted && std::ranges::count(wanted_, url) == 0) {
        wanted_.push_back(url);
    }
    return {};
}

const Image& Resources::image(const std::string& url) {
    // A failed image is kept too, as an empty one, so it is looked up and decoded just once.
    // References stay valid as the map grows.
    const auto [entry, isNew] = images_.try_emplace(url);
    if (isNew) entry->second = decode(body(url));
    return entry->second;
}

} // namespace platform::painter
