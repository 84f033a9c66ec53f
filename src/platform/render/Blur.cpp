/*
 * Blurs in place, first along the rows and then along the columns, which takes ten weighted
 * samples a pixel instead of the 25 of a five by five square.
 */
#include "platform/render/Blur.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr int kReach = 2;
constexpr std::array<float, 2 * kReach + 1> kWeights{0.12f, 0.24f, 0.28f, 0.24f, 0.12f};

// Blurs `count` pixels that lie `stride` apart. Averaging squares adds up light, not paint.
void blurLine(std::uint32_t* first, int count, int stride) {
    // A copy, since the pixels are overwritten on the way, with two more at each end that repeat
    // the edge: pixel 0 averages pixels 0, 0, 0, 1 and 2.
    std::vector<std::uint32_t> line(count + 2 * kReach);
    for (int i = 0; i < std::ssize(line); ++i) line[i] = first[std::clamp(i - kReach, 0, count - 1) * stride];
    for (int i = 0; i < count; ++i) {
        std::uint32_t pixel = 0xff000000;
        for (const int shift : {0, 8, 16}) {
            float light = 0;
            for (std::size_t tap = 0; tap < kWeights.size(); ++tap) {
                const auto channel = static_cast<float>(line[i + tap] >> shift & 0xff);
                // The weights add up to 1, so an even area keeps its colour. A lone 255 amid black
                // becomes sqrt(0.28 * 255 * 255), about 135, where a plain average gives 71.
                light += kWeights[tap] * channel * channel;
            }
            pixel |= static_cast<std::uint32_t>(std::sqrt(light) + 0.5f) << shift;
        }
        first[i * stride] = pixel;
    }
}

} // namespace

void blur(const Image& image) {
    std::uint32_t* pixels = image.pixels();
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) blurLine(pixels + y * width, width, 1);
    for (int x = 0; x < width; ++x) blurLine(pixels + x, height, width);
    cairo_surface_mark_dirty(image.surface());
}

} // namespace platform
