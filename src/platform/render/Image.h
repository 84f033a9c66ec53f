#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

struct _cairo_surface;

namespace platform {

// Pixels as premultiplied 0xAARRGGBB, row after row without padding. Copies share them.
class Image {
public:
    Image() = default;
    // Starts transparent, or black if `opaque`.
    Image(int width, int height, bool opaque = false);

    explicit operator bool() const { return surface_ != nullptr; }
    int width() const;
    int height() const;
    bool opaque() const;
    std::size_t bytes() const { return sizeof(std::uint32_t) * width() * height(); }
    std::uint32_t* pixels() const;
    // To be called after writing to them.
    void markChanged();
    // The colour at a pixel as 0xRRGGBB.
    std::uint32_t rgbAt(int x, int y) const { return pixels()[y * width() + x] & 0xffffff; }

    // Pixels that belong to someone else, rows `stride` bytes apart. It does not keep them alive.
    static Image over(std::uint32_t* pixels, int width, int height, int stride, bool opaque);
    // The same pixels, for another thread to draw on or from. It does not keep them alive.
    Image borrowed() const;
    void paste(const Image& other, int x, int y);
    // Throws std::runtime_error if the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

    _cairo_surface* surface() const { return surface_.get(); }

private:
    std::shared_ptr<_cairo_surface> surface_;
};

} // namespace platform
