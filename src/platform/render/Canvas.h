#pragma once

#include <cairo.h>

#include "platform/Geometry.h"
#include "platform/render/Image.h"

namespace platform {

// A cairo context that draws on an image for as long as it lives.
class Canvas {
public:
    explicit Canvas(const Image& image) : cr_(cairo_create(image.surface())) {}
    ~Canvas() { cairo_destroy(cr_); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    operator cairo_t*() const { return cr_; }

    void transform(const Matrix& m) const {
        const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_transform(cr_, &matrix);
    }
    void rectangle(const Rect& r) const { cairo_rectangle(cr_, r.x, r.y, r.width, r.height); }
    void clip(const Rect& rect) const {
        rectangle(rect);
        cairo_clip(cr_);
    }

private:
    cairo_t* cr_;
};

} // namespace platform
