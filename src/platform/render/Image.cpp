/*
 * Holds pixels in a reference-counted cairo surface, which goes when its last Image does. Cairo
 * draws through the surface and other code writes through pixels(), so direct writes belong
 * between pixels() and markChanged().
 */
#include "platform/render/Image.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/Canvas.h"

namespace platform {

// A width or height below 1 becomes 1, so a default-made Image is the one that reports 0.
Image::Image(int width, int height, bool opaque)
    : surface_(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                          std::max(width, 1), std::max(height, 1)),
               cairo_surface_destroy) {}

int Image::width() const {
    return surface_ ? cairo_image_surface_get_width(surface()) : 0;
}

int Image::height() const {
    return surface_ ? cairo_image_surface_get_height(surface()) : 0;
}

bool Image::opaque() const {
    return cairo_image_surface_get_format(surface()) == CAIRO_FORMAT_RGB24;
}

std::uint32_t* Image::pixels() const {
    // Cairo may still hold drawing back; flushing brings it into memory before that is read or
    // written directly.
    cairo_surface_flush(surface());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()));
}

void Image::markChanged() {
    cairo_surface_mark_dirty(surface());
}

Image Image::over(std::uint32_t* pixels, int width, int height, int stride, bool opaque) {
    Image view;
    view.surface_.reset(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                            opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                                            width, height, stride),
                        cairo_surface_destroy);
    return view;
}

// Makes a second surface over the same memory, so that threads share the pixels but not the
// surface's own state.
Image Image::borrowed() const {
    return over(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface())), width(), height(),
                cairo_image_surface_get_stride(surface()), opaque());
}

void Image::paste(const Image& other, int x, int y) {
    const Canvas canvas(*this);
    // Cairo's default operator blends, so what lies here shows through the transparent parts of
    // the other image.
    cairo_set_source_surface(canvas, other.surface(), x, y);
    cairo_paint(canvas);
}

void Image::savePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace platform
