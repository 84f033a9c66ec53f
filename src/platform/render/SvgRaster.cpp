/*
 * Renders SVG documents onto images with librsvg. rasterise sizes an image for the wanted area and
 * hands it to paintSvg, which lays down the blurred backdrop, if there is one, and then the markup
 * over it. paintBackdrop calls paintSvg in turn with the backdrop as plain markup, so the nesting
 * ends there.
 */
#include "platform/render/SvgRaster.h"

#include <librsvg/rsvg.h>

#include <cmath>

#include "platform/ContentError.h"
#include "platform/render/Blur.h"
#include "platform/render/Canvas.h"

namespace platform {
namespace {

// Drawing it small and enlarging it costs less than drawing it sharp, and far less than an SVG filter.
void paintBackdrop(const SvgDocument& document, const Image& target, const Matrix& toPixels) {
    const Rect& box = document.viewBox;
    const Image small(static_cast<int>(box.width / document.blur),
                      static_cast<int>(box.height / document.blur), true);
    // Taken from the real size, which was cut to whole pixels: a box 1000 wide with a blur of 7
    // gives 142 pixels and a scale of 0.142, so the box still fills the small image exactly.
    const double across = small.width() / box.width;
    const double down = small.height() / box.height;
    paintSvg({document.backdrop, box}, small, Matrix::of({-box.x * across, -box.y * down}, across, down));
    blur(small);

    const Canvas canvas(target);
    canvas.transform(toPixels);
    // Clipped in the document's units, before the next transform, or the padding would spread past
    // the box.
    canvas.clip(box);
    canvas.transform(Matrix::of({box.x, box.y}, 1 / across, 1 / down));
    cairo_set_source_surface(canvas, small.surface(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
    cairo_paint(canvas);
}

} // namespace

void paintSvg(const SvgDocument& document, const Image& target, const Matrix& toPixels) {
    if (document.viewBox.empty()) return;
    if (!document.backdrop.empty()) paintBackdrop(document, target, toPixels);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.markup.data()),
                                  document.markup.size(), &error),
        g_object_unref);
    if (handle) {
        const Canvas canvas(target);
        canvas.transform(toPixels);
        const Rect& box = document.viewBox;
        const RsvgRectangle viewport{box.x, box.y, box.width, box.height};
        rsvg_handle_render_document(handle.get(), canvas, &viewport, &error);
    }
    // Loading and rendering both report here. The message is copied before the error that owns it
    // is freed.
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        throw ContentError("cannot render a drawing: " + message);
    }
}

Image rasterise(const SvgDocument& document, const Rect& area, double scale) {
    Image image(static_cast<int>(std::lround(area.width * scale)),
                static_cast<int>(std::lround(area.height * scale)));
    // Brings the area's corner to pixel 0: with x at 100 and a scale of 2 the shift is -200.
    paintSvg(document, image, Matrix::of({-area.x * scale, -area.y * scale}, scale, scale));
    return image;
}

} // namespace platform
