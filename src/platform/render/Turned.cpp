#include "platform/render/Turned.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

// Positions in the image are fixed-point, and a sample's weights have eight bits.
constexpr int kFractionBits = 16;
constexpr double kOne = 1 << kFractionBits;
constexpr unsigned kWhole = 256;
// The four channels of a pixel in four lanes of sixteen bits, where a weighted sum cannot overflow.
constexpr std::uint64_t kLanes = 0x00ff00ff00ff00ffULL;
constexpr std::uint32_t kAlternate = 0x00ff00ff;
// Image pixels to a pixel of the screen, beyond which an image is squashed to nothing that shows, and its
// positions would overflow the fixed point.
constexpr double kMostStep = 1 << 20;

std::uint64_t spread(std::uint32_t pixel) {
    return (pixel & kAlternate) | (std::uint64_t{pixel >> 8 & kAlternate} << 32);
}

std::uint32_t gather(std::uint64_t lanes) {
    return static_cast<std::uint32_t>((lanes & kAlternate) | ((lanes >> 32 & kAlternate) << 8));
}

// `weight` of kWhole is all of `to`.
std::uint64_t mix(std::uint64_t from, std::uint64_t to, unsigned weight) {
    return (from * (kWhole - weight) + to * weight) >> 8 & kLanes;
}

// An image's pixels, row after row without padding.
struct Source {
    const std::uint32_t* pixels;
    int width;
    int height;

    std::uint32_t at(int x, int y) const {
        const bool inside = x >= 0 && y >= 0 && x < width && y < height;
        return inside ? pixels[y * width + x] : 0;
    }
    // The premultiplied colour between the four pixels whose top left one is (x, y), transparent beyond the
    // edges.
    std::uint64_t sample(int x, int y, unsigned across, unsigned down) const {
        std::uint32_t topLeft, topRight, bottomLeft, bottomRight;
        if (x >= 0 && y >= 0 && x < width - 1 && y < height - 1) {
            const std::uint32_t* top = pixels + y * width + x;
            topLeft = top[0], topRight = top[1], bottomLeft = top[width], bottomRight = top[width + 1];
        } else {
            topLeft = at(x, y), topRight = at(x + 1, y), bottomLeft = at(x, y + 1),
            bottomRight = at(x + 1, y + 1);
        }
        if ((topLeft | topRight | bottomLeft | bottomRight) == 0) return 0;
        return mix(mix(spread(topLeft), spread(topRight), across),
                   mix(spread(bottomLeft), spread(bottomRight), across), down);
    }
};

// Narrows [from, to) to the columns where `start + step * column` lies in (-1, size), beyond which a sample
// touches no pixel of the image. Loose by a column, which the sampling's own edge takes care of.
void narrow(double start, double step, double size, double& from, double& to) {
    if (step == 0) {
        if (start <= -1 || start >= size) to = from;
        return;
    }
    double first = (-1 - start) / step;
    double last = (size - start) / step;
    if (first > last) std::swap(first, last);
    from = std::max(from, std::floor(first));
    to = std::min(to, std::ceil(last) + 1);
}

} // namespace

void paintTurned(_cairo_surface* target, const Rect& clip, const Image& image, const Matrix& toPixels,
                 double alpha) {
    const double left = std::max(std::floor(clip.x), 0.0);
    const double top = std::max(std::floor(clip.y), 0.0);
    const double right = std::min(std::ceil(clip.right()), 1.0 * cairo_image_surface_get_width(target));
    const double bottom = std::min(std::ceil(clip.bottom()), 1.0 * cairo_image_surface_get_height(target));
    const auto strength = static_cast<unsigned>(std::lround(std::clamp(alpha, 0.0, 1.0) * kWhole));
    if (left >= right || top >= bottom || strength == 0) return;

    cairo_surface_flush(target);
    const auto stride = cairo_image_surface_get_stride(target) / static_cast<int>(sizeof(std::uint32_t));
    auto* screen = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target));
    // Read without a flush, which would touch the state of a surface that other bands read at the same time.
    const Source source{reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image.surface())),
                        image.width(), image.height()};
    const Matrix toImage = toPixels.inverse();
    const auto finite = [](double value) { return std::isfinite(value); };
    if (!(std::abs(toImage.a) < kMostStep && std::abs(toImage.b) < kMostStep) ||
        !std::ranges::all_of(std::array{toImage.c, toImage.d, toImage.tx, toImage.ty}, finite))
        return;
    const auto fixed = [](double position) {
        return static_cast<std::int64_t>(std::llround(position * kOne));
    };
    const std::int64_t stepX = fixed(toImage.a);
    const std::int64_t stepY = fixed(toImage.b);

    for (int row = static_cast<int>(top); row < static_cast<int>(bottom); ++row) {
        // Where the centre of the row's first pixel falls, less half a pixel: the top left of its sample.
        const Point start = toImage.apply(Point{0.5, row + 0.5});
        const double startX = start.x - 0.5;
        const double startY = start.y - 0.5;
        double from = left;
        double to = right;
        narrow(startX, toImage.a, source.width, from, to);
        narrow(startY, toImage.b, source.height, from, to);
        if (from >= to) continue;
        std::int64_t x = fixed(startX + toImage.a * from);
        std::int64_t y = fixed(startY + toImage.b * from);
        std::uint32_t* out = screen + row * stride;
        for (int column = static_cast<int>(from); column < static_cast<int>(to);
             ++column, x += stepX, y += stepY) {
            const auto across = static_cast<unsigned>(x >> (kFractionBits - 8) & 0xff);
            const auto down = static_cast<unsigned>(y >> (kFractionBits - 8) & 0xff);
            std::uint64_t colour = source.sample(static_cast<int>(x >> kFractionBits),
                                                 static_cast<int>(y >> kFractionBits), across, down);
            if (colour == 0) continue;
            if (strength < kWhole) colour = colour * strength >> 8 & kLanes;
            const auto cover = static_cast<unsigned>(colour >> 48);
            out[column] = gather(colour + ((spread(out[column]) * (kWhole - cover)) >> 8 & kLanes));
        }
    }
    cairo_surface_mark_dirty_rectangle(target, static_cast<int>(left), static_cast<int>(top),
                                       static_cast<int>(right - left), static_cast<int>(bottom - top));
}

} // namespace platform
