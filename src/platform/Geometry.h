#pragma once

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    // The smallest rectangle of whole numbers around this one.
    Rect rounded() const;
    bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales, then turns clockwise, then moves.
    static Matrix of(Point position, double scaleX, double scaleY, double degrees = 0);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Rect apply(const Rect& rect) const;
    // Applies `inner` first.
    Matrix operator*(const Matrix& inner) const;
    bool invertible() const { return a * d != b * c; }
    Matrix inverse() const;
    bool operator==(const Matrix&) const = default;
};

// The design stage, and what tall and wide screens see around it.
inline constexpr Rect kStageRect{0, 0, 640, 960};
inline constexpr Rect kBleedRect{-40, -100, 720, 1160};

} // namespace platform
