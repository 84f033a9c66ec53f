/*
 * Turns a stage's display list into pixels, repainting just the parts that differ from the last
 * frame. setTarget comes first, for it fixes the scale and the pixel area that the rest relies on.
 * render picks the items that show, has the store ready their rasters, wraps them as sprites and
 * compares these with sprites_, the last frame's, to find the areas to paint. Painters then share
 * out each area in bands, all reading sprites_ while each writes its own rows.
 */
#include "platform/render/Renderer.h"

#include <cmath>
#include <utility>

#include "platform/display/Stage.h"
#include "platform/render/Canvas.h"

namespace platform {
namespace {

// Art as faint as this, of itself or behind a veil that is fading, is left out until it is ready, which
// gives a fade-in time to render it.
constexpr double kFaint = 0.2;
constexpr double kBandPixels = 70'000; // less than this is not worth another thread
constexpr int kMostBands = 8;
constexpr double kUnseen = 0.002;

Renderer::SpriteId idOf(const Sprite& sprite) {
    return {sprite.item().owner, sprite.item().part};
}

// Adds an area to a list in which none overlap.
void addArea(std::vector<Rect>& areas, Rect area) {
    if (area.empty()) return;
    // A union can reach an area that was already passed, so the search starts again after each
    // one. With (0, 0, 10, 10) and (20, 0, 10, 20) listed, adding (5, 15, 20, 10) misses the
    // first, joins the second into (5, 0, 25, 25) and then meets the first after all.
    for (auto other = areas.begin(); other != areas.end();) {
        if (other->intersected(area).empty()) {
            ++other;
        } else {
            area = area.united(*other);
            areas.erase(other);
            other = areas.begin();
        }
    }
    areas.push_back(area);
}

bool onScreen(const DisplayItem& item, Rect view) {
    if (item.state.mask) view = view.intersected(*item.state.mask);
    // Text may run past its box, so the box is tested with its height added on each side: 100 by
    // 20 counts as 140 by 60.
    const bool mayOverflow = std::holds_alternative<Words>(item.content);
    const Rect box = mayOverflow ? item.box.grown(item.box.height) : item.box;
    return item.state.alpha > kUnseen && !item.state.toPixels.apply(box).intersected(view).empty();
}

} // namespace

Renderer::Renderer(const Stage& stage) : stage_(stage), store_(stage.drawings()) {}

void Renderer::setTarget(Image target) {
    target_ = std::move(target);
    const Rect screen{0, 0, 1.0 * target_.width(), 1.0 * target_.height()};
    const Rect& area = stage_.visibleArea();
    // The smaller ratio fits the whole area in: 1600 by 900 on 1920 by 1200 takes 1.2, which
    // leaves 60 black rows above and below.
    const double scale = std::min(screen.width / area.width, screen.height / area.height);
    toPixels_ = Matrix::of({std::round(screen.centre().x - area.centre().x * scale),
                            std::round(screen.centre().y - area.centre().y * scale)},
                           scale, scale);
    view_ = toPixels_.apply(area.intersected(kBleedRect)).rounded().intersected(screen);
    bandViews_.clear();
    for (int band = 0; band < kMostBands; ++band) bandViews_.push_back(target_.borrowed());
    blank_ = true;
    additions_ = 0;
}

std::optional<std::vector<Rect>> Renderer::render(Deadline deadline) {
    const unsigned before = std::exchange(additions_, stage_.additions());
    const bool asked = std::exchange(showRequests_, stage_.showRequests()) != showRequests_;
    if (before != additions_ || asked) {
        store_.anticipate(stage_.displayList(toPixels_, true), before, stage_.comingNodes(), toPixels_.a);
    }
    if (asked) {
        comingLines_.clear();
        for (const DisplayItem& item : stage_.comingText(toPixels_).items) {
            if (const auto* words = std::get_if<Words>(&item.content))
                comingLines_.emplace_back(*words, item.state.restScale);
        }
    }
    list_ = stage_.displayList(toPixels_, false, std::move(list_));
    const DisplayList& list = list_;
    // Searches from the top, so nothing beneath the topmost item that covers the view is painted.
    // The pointers taken from here on lead into list_, which must not change until the sprites
    // have copied their items.
    const auto backmost = std::find_if(list.items.rbegin(), list.items.rend(),
                                       [&](const DisplayItem& item) { return covers(item, view_); });
    const DisplayItem* first = backmost == list.items.rend() ? list.items.data() : &*backmost;

    // How much of each item shows through the veils above it.
    std::vector<double> showing(list.items.size());
    double through = 1;
    // From the top down, so that an item is weighed by the veils above it: under a veil of alpha
    // 0.9 solid art shows by 0.1, below kFaint, and need not hold up the frame.
    for (std::size_t i = list.items.size(); i-- > 0;) {
        showing[i] = list.items[i].state.alpha * through;
        if (veils(list.items[i], view_)) through *= 1 - std::clamp(list.items[i].state.alpha, 0.0, 1.0);
    }
    std::vector<const DisplayItem*> seen, needed, coming;
    for (auto* items : {&seen, &needed, &coming}) items->reserve(list.items.size());
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const DisplayItem& item = list.items[i];
        const bool isSeen = &item >= first && onScreen(item, view_);
        if (isSeen) seen.push_back(&item);
        (isSeen && (showing[i] > kFaint || deadline == Deadline::max()) ? needed : coming).push_back(&item);
    }
    // Giving up here leaves sprites_ and blank_ alone, so they still describe what the target
    // shows when the next frame is compared.
    if (!store_.prepare(needed, coming, toPixels_.a, deadline)) return std::nullopt;

    std::vector<Sprite> sprites = std::move(spareSprites_);
    for (const DisplayItem* item : seen) {
        const Raster* raster = store_.rasterOf(*item);
        const bool isArt =
            std::holds_alternative<Art>(item->content) || std::holds_alternative<Slice>(item->content);
        if (raster || !isArt) sprites.emplace_back(*item, raster);
    }
    // Must run while sprites_ still holds the last frame, and the painting must wait until it
    // holds the new one.
    std::vector<Rect> areas = changedAreas(sprites);
    // Cleared now, so as not to keep art that the caches have let go.
    spareSprites_ = std::exchange(sprites_, std::move(sprites));
    spareSprites_.clear();
    if (std::exchange(blank_, false)) areas = {{0, 0, 1.0 * target_.width(), 1.0 * target_.height()}};
    for (const Rect& area : areas) paintInBands(area);
    return areas;
}

void Renderer::prepareText(Deadline deadline) {
    // The clock is read between lines, so the last one may end after the deadline.
    while (!comingLines_.empty() && std::chrono::steady_clock::now() < deadline) {
        const auto& [words, scale] = comingLines_.back();
        store_.prepareLine(words, scale, toPixels_.a);
        comingLines_.pop_back();
    }
}

const Image& Renderer::renderFully() {
    render(Deadline::max());
    return target_;
}

std::vector<Rect> Renderer::changedAreas(const std::vector<Sprite>& sprites) {
    // The sprites of the last frame by owner and part; one that is kept again is crossed out.
    before_.clear();
    for (const Sprite& sprite : sprites_) before_.push_back({idOf(sprite), &sprite});
    std::ranges::sort(before_);
    const auto lastFrames = [&](const Sprite& sprite) {
        const auto found = std::ranges::lower_bound(before_, idOf(sprite), {}, &Before::first);
        return found != before_.end() && found->first == idOf(sprite) ? found : before_.end();
    };

    std::vector<Rect> areas;
    // Kept sprites must also keep their order. If A, B, C becomes B, A, C, then B and C are kept,
    // but A lay below B and counts as changed, so both its old and its new place are painted.
    const Sprite* topmostKept = sprites_.data();
    for (const Sprite& sprite : sprites) {
        const auto old = lastFrames(sprite);
        if (old != before_.end() && old->second && old->second >= topmostKept &&
            old->second->paintsAs(sprite)) {
            topmostKept = std::exchange(old->second, nullptr);
        } else {
            addArea(areas, sprite.bounds().intersected(view_));
        }
    }
    for (const auto& [id, gone] : before_) {
        if (gone) addArea(areas, gone->bounds().intersected(view_));
    }
    return areas;
}

void Renderer::paintInBands(const Rect& area) {
    // An area of 500 by 500 gives 3.57, so 3 bands, with edges at 0, 166, 333 and 500 if it starts
    // at 0. Neighbours share a floored edge, so no row is missed or painted twice.
    const int bands = std::clamp(static_cast<int>(area.width * area.height / kBandPixels), 1, kMostBands);
    const auto edge = [&](int band) { return std::floor(area.y + area.height * band / bands); };
    painters_.run(bands, [&](int band) {
        paint({area.x, edge(band), area.width, edge(band + 1) - edge(band)}, bandViews_[band]);
    });
}

void Renderer::paint(const Rect& area, const Image& view) const {
    const Canvas canvas(view);
    canvas.clip(area);
    // Sprites are clipped to view_, so one can stand in for the black only where the area lies
    // wholly inside it. The black goes on before that clip, to reach the margins too.
    const auto backmost = std::find_if(sprites_.rbegin(), sprites_.rend(), [&](const Sprite& sprite) {
        return covers(sprite.item(), area) && view_.intersected(area) == area;
    });
    if (backmost == sprites_.rend()) cairo_paint(canvas); // a new context paints black
    canvas.clip(view_);
    for (auto sprite = backmost == sprites_.rend() ? sprites_.begin() : backmost.base() - 1;
         sprite != sprites_.end(); ++sprite) {
        if (!sprite->bounds().intersected(area).empty()) sprite->paint(canvas);
    }
}

} // namespace platform
