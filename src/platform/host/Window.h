#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/render/Image.h"

struct SDL_Window;

namespace platform {

// A resizable desktop window that shows an image drawn in software.
class Window {
public:
    // Opens at the stage's proportions: `height` pixels tall, or, for 0, as large as suits the display.
    // Throws std::runtime_error if there is no display.
    Window(const std::string& title, int height);
    ~Window();

    // In pixels.
    int width() const;
    int height() const;
    void setIcon(const Image& icon);
    // An image to draw the frames on: the window's own pixels where their format allows, which spares a copy
    // of each frame and the memory for it. It lasts until the window's size changes.
    Image frame();
    void present(const Image& frame, const std::vector<Rect>& changed);

private:
    SDL_Window* window_ = nullptr;
    bool drawsInPlace_ = false;
};

} // namespace platform
