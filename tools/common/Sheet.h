#pragma once

#include <algorithm>
#include <vector>

#include "platform/render/Image.h"

namespace tools {

// Sets images side by side, in as many rows as a sheet of a readable width needs.
inline platform::Image layOutSheet(const std::vector<platform::Image>& images) {
    using platform::Image;
    constexpr int kGap = 6;
    constexpr int kSheetWidth = 2000;
    const int width = std::ranges::max(images, {}, &Image::width).width() + kGap;
    const int height = std::ranges::max(images, {}, &Image::height).height() + kGap;
    const int count = static_cast<int>(images.size());
    const int columns = std::clamp(kSheetWidth / width, 1, count);
    Image sheet(columns * width - kGap, (count + columns - 1) / columns * height - kGap, true);
    std::fill_n(sheet.pixels(), sheet.width() * sheet.height(), 0xff77717f);
    for (int i = 0; i < count; ++i) sheet.paste(images[i], i % columns * width, i / columns * height);
    return sheet;
}

} // namespace tools
