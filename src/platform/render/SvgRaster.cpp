#include "platform/render/SvgRaster.h"

#include <librsvg/rsvg.h>

#include <cmath>

#include "platform/ContentError.h"
#include "platform/render/Canvas.h"

namespace platform {

void paintSvg(const SvgDocument& document, const Image& target, const Matrix& toPixels) {
    if (document.viewBox.empty()) return;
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
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        throw ContentError("cannot render a drawing: " + message);
    }
}

Image rasterise(const SvgDocument& document, const Rect& area, double scale) {
    Image image(static_cast<int>(std::lround(area.width * scale)),
                static_cast<int>(std::lround(area.height * scale)));
    paintSvg(document, image, Matrix::of({-area.x * scale, -area.y * scale}, scale, scale));
    return image;
}

} // namespace platform
