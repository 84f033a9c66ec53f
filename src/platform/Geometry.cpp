/*
 * Does the arithmetic of rectangles and affine matrices. Rectangles are built from their edges,
 * and an empty one counts as nothing: it adds nothing to a union and is what a failed intersection
 * returns.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

} // namespace

Rect Rect::united(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Rect::intersected(const Rect& other) const {
    const Rect shared = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                std::min(bottom(), other.bottom()));
    // Rectangles that lie apart give a negative size, such as 10 - 20 = -10, which is replaced by
    // the plain zero rectangle.
    return shared.empty() ? Rect{} : shared;
}

Rect Rect::rounded() const {
    constexpr double kSlack = 1e-6; // so that 3.0000001 does not cost a pixel
    return between(std::floor(x + kSlack), std::floor(y + kSlack), std::ceil(right() - kSlack),
                   std::ceil(bottom() - kSlack));
}

Matrix Matrix::of(Point position, double scaleX, double scaleY, double degrees) {
    // Skips the trigonometry and keeps the entries exact for the unturned case.
    if (degrees == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, position.x, position.y};
}

// Gives the upright box around the mapped rectangle, from one mapped corner and its two mapped
// edges. Negative edge parts move the box's origin. A quarter turn of {0, 0, 10, 20} has the edges
// (0, 10) and (-20, 0), hence {-20, 0, 20, 10}.
Rect Matrix::apply(const Rect& rect) const {
    const Point p = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {p.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            p.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverse() const {
    const double det = a * d - b * c;
    // A matrix that flattens the plane has no inverse and yields the identity, so ask invertible()
    // first where the difference matters.
    if (det == 0) return {};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace platform
