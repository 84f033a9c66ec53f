#include "platform/host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

constexpr double kShareOfDisplay = 0.92; // leaves room for the title bar
constexpr int kLeastHeight = 360;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface surfaceOver(const Image& image) {
    const auto format = image.opaque() ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
    return {SDL_CreateRGBSurfaceWithFormatFrom(image.pixels(), image.width(), image.height(), 32,
                                               image.width() * 4, format),
            SDL_FreeSurface};
}

int fittingHeight() {
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    return std::max(kLeastHeight, static_cast<int>(std::min(usable.h, usable.w * 3 / 2) * kShareOfDisplay));
}

// With no display to talk to, SDL falls back on drivers that show nothing.
bool showsNothing() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

} // namespace

Window::Window(const std::string& title, int height) {
    // Showing the frame through a GPU texture costs far more memory and launch time than it saves.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL's own Wayland driver cannot show a software frame without one.
    if (SDL_getenv("DISPLAY")) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || showsNothing()) {
        throw std::runtime_error("there is no display to open a window on");
    }
    SDL_StopTextInput();
    const int third = (height > 0 ? height : fittingHeight()) / 3;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 2 * third,
                               3 * third, SDL_WINDOW_RESIZABLE);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, kLeastHeight * 2 / 3, kLeastHeight);
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

int Window::width() const {
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    return width;
}

int Window::height() const {
    int height = 0;
    SDL_GetWindowSize(window_, nullptr, &height);
    return height;
}

void Window::setIcon(const Image& icon) {
    SDL_SetWindowIcon(window_, surfaceOver(icon).get());
}

Image Window::frame() {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    const bool drawable =
        screen && screen->format->format == SDL_PIXELFORMAT_XRGB8888 && screen->pitch % 4 == 0;
    drawsInPlace_ = drawable;
    if (!drawable) return {width(), height(), true};
    return Image::over(static_cast<std::uint32_t*>(screen->pixels), screen->w, screen->h, screen->pitch,
                       true);
}

void Window::present(const Image& frame, const std::vector<Rect>& changed) {
    if (changed.empty()) return;
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return;
    const bool inPlace = screen->pixels == frame.pixels();
    // A new size has replaced the pixels that the frame was drawn on; the next frame has the new ones.
    if (drawsInPlace_ && !inPlace) return;
    const Surface source = surfaceOver(frame);
    std::vector<SDL_Rect> areas;
    for (const Rect& rect : changed) {
        const SDL_Rect from{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                            static_cast<int>(rect.height)};
        areas.push_back(from);
        if (!inPlace) SDL_BlitSurface(source.get(), &from, screen, &areas.back());
    }
    SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
}

} // namespace platform
