#include "platform/host/DesktopHost.h"

#include <SDL.h>
#include <malloc.h>

#include <thread>
#include <utility>

#include "platform/Assets.h"
#include "platform/display/ClipLibrary.h"
#include "platform/render/SvgRaster.h"
#include "platform/render/Typesetter.h"

namespace platform {
namespace {

using namespace std::chrono;

constexpr auto kPausedPollPeriod = milliseconds(250);
constexpr auto kPaintingTime = milliseconds(8); // kept free of waiting for art
constexpr int kIconSize = 128;
constexpr auto kWarmingTime = milliseconds(20); // that a typeface's first use may take
constexpr auto kLineTime = milliseconds(4);     // that a line of text may take to render

DeviceFacts desktopFacts(const Window& window) {
    return {.language = systemLanguage(), .screenWidth = window.width(), .screenHeight = window.height()};
}

// Rasters come and go by the megabyte on several threads. Left to itself, malloc would keep their memory.
void keepHeapSmall() {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_ARENA_MAX, 2);
}

} // namespace

std::int64_t SystemClock::millis() const {
    return (steady_clock::now() - launch_) / milliseconds(1);
}

std::int64_t SystemClock::epochMillis() const {
    return system_clock::now().time_since_epoch() / milliseconds(1);
}

std::string DesktopHost::userFolder(const std::string& app) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, app.c_str()), SDL_free);
    if (!path) throw std::runtime_error(std::string("there is no folder to save in: ") + SDL_GetError());
    return path.get();
}

DesktopHost::DesktopHost(const Options& options)
    : files_(options.saveFolder),
      window_(options.title, options.windowHeight),
      audio_(findSounds()),
      platform_({clock_, files_, audio_, http_, browser_}, desktopFacts(window_), std::random_device()()),
      renderer_(platform_.stage),
      icon_(options.icon) {
    keepHeapSmall();
    requireFonts();
    renderer_.setTarget(window_.frame());
    // At once: the first scene barely needs the lock, and the next one is asked for soon after.
    platform_.stage.clips().readAhead(options.firstClips);
}

void DesktopHost::run() {
    Time due = steady_clock::now();
    while (!platform_.quitting()) {
        const int rate = platform_.frameRate();
        audio_.setPaused(rate == 0);
        // After a stall the game goes on from now rather than rushing to catch up.
        const nanoseconds period = rate > 0 ? nanoseconds(seconds(1)) / rate : nanoseconds(kPausedPollPeriod);
        due = std::max(due, steady_clock::now() - period / 2) + period;
        runFrame(due);
        // This waits until the first frame is out.
        if (!icon_.empty()) {
            const SvgDocument icon = platform_.stage.drawings().document(std::exchange(icon_, {}));
            window_.setIcon(rasterise(icon, icon.viewBox, kIconSize / icon.viewBox.width));
        }
        // In the time that the first frames leave, so that no dialog waits for a typeface on its first
        // showing.
        if (fontsWarm_ < std::size(kFonts) && due - steady_clock::now() > kWarmingTime)
            warmUp(kFonts[fontsWarm_++]);
        else // and the lines of what a scene names as coming
            renderer_.prepareText(due - kLineTime);
        handleEventsUntil(due);
        due = std::min(due, steady_clock::now());
    }
}

void DesktopHost::runFrame(Time nextDue) {
    const Time start = steady_clock::now();
    platform_.poll();
    const bool running = platform_.frameRate() > 0;
    if (running) platform_.stage.tick();
    if (!running && !exposed_) return;

    const Image& frame = renderer_.target();
    auto changed = renderer_.render(nextDue - kPaintingTime);
    if (changed && std::exchange(exposed_, false))
        changed = {{0, 0, 1.0 * frame.width(), 1.0 * frame.height()}};
    if (changed) window_.present(frame, *changed);
    const Time end = steady_clock::now();
    const duration<double, std::milli> work = end - start - renderer_.waited();
    framed.emit({work.count(), changed.has_value(), !changed || end > nextDue});
}

void DesktopHost::handleEventsUntil(Time until) {
    SDL_Event event;
    if (platform_.frameRate() > 0) {
        // The next frame is a few milliseconds away, and what the input does shows only then: one wake for
        // all the events costs less than one for each.
        std::this_thread::sleep_until(until);
    } else {
        // Paused, the game waits for the event that brings it back.
        do {
            const auto wait = ceil<milliseconds>(until - steady_clock::now()).count();
            if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<std::int64_t>(wait, 0))))
                handle(event);
        } while (steady_clock::now() < until && !platform_.quitting() && platform_.frameRate() == 0);
    }
    while (!platform_.quitting() && SDL_PollEvent(&event)) handle(event);
}

void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            platform_.exiting.emit();
            platform_.quit();
            break;
        case SDL_WINDOWEVENT: handleWindow(event.window.event); break;
        // SDL reports a touch as the mouse too.
        case SDL_MOUSEMOTION: point(Pointer::Move, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            point(event.type == SDL_MOUSEBUTTONDOWN ? Pointer::Press : Pointer::Release, event.button.x,
                  event.button.y);
            break;
        case SDL_MOUSEWHEEL:
            platform_.stage.dispatch(
                {Pointer::Wheel, platform_.stage.pointer(), nullptr, -event.wheel.preciseY});
            break;
        default: break;
    }
}

void DesktopHost::handleWindow(int what) {
    switch (what) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: platform_.activated.emit(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: platform_.deactivated.emit(); break;
        case SDL_WINDOWEVENT_LEAVE: platform_.stage.dispatch({Pointer::Leave, {}}); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: renderer_.setTarget(window_.frame()); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
        default: break;
    }
}

void DesktopHost::point(Pointer type, int x, int y) {
    platform_.stage.dispatch({type, renderer_.toStage({x + 0.5, y + 0.5})});
}

} // namespace platform
