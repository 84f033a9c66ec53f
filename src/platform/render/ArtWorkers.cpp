#include "platform/render/ArtWorkers.h"

#include <malloc.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "platform/drawing/Composition.h"
#include "platform/render/Canvas.h"
#include "platform/render/SvgRaster.h"

namespace platform {
namespace {

constexpr unsigned kMostThreads = 3;

Image imageOver(const Rect& pixels, bool opaque) {
    return {static_cast<int>(pixels.width), static_cast<int>(pixels.height), opaque};
}

Raster render(const DrawingLibrary& library, const ArtJob& job) {
    const Art& art = job.art;
    const Rect upright = Matrix::of({}, job.scale, job.scale).apply(art.source).rounded();
    const Image image = imageOver(upright, art.isPicture);
    paintSvg(art.isPicture ? composePicture(library, *art.request) : library.document(*art.request), image,
             Matrix::of({-upright.x, -upright.y}, job.scale, job.scale));
    const Matrix toUnits = Matrix::of({}, 1 / job.scale, 1 / job.scale);
    if (job.turn == 0 && !job.mirrored) return {image, toUnits.apply(upright)};

    // Turned as the screen will turn it, so that it is resampled once, as it would have been there.
    const Rect pixels = job.pixels();
    const Image turned = imageOver(pixels, false);
    const Canvas canvas(turned);
    canvas.transform(Matrix::of({-pixels.x, -pixels.y}, job.mirrored ? -1 : 1, 1, job.turn) *
                     Matrix::of({upright.x, upright.y}, 1, 1));
    cairo_set_source_surface(canvas, image.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
    cairo_paint(canvas);
    return {turned, toUnits.apply(pixels), job.turn, job.mirrored};
}

// Called by a worker that has run out of jobs.
void letGoOfSpareMemory() {
    // Each thread has font machinery of its own for the text in drawings, which keeps every size and turn
    // of every font that it has met: fonts of a few sizes are cheaper to load again than to keep for all.
    pango_cairo_font_map_set_default(nullptr);
    // A document's parts are scattered through the heap among what lasts, and freed they would stay.
    malloc_trim(0);
}

} // namespace

ArtJob::ArtJob(Art wanted, double pixelsPerUnit, double degrees, bool mirror)
    : art(std::move(wanted)), scale(pixelsPerUnit), turn(degrees), mirrored(mirror), key(*art.request) {
    // Made for every piece of art in every frame: without a string for each number.
    const Rect area = pixels();
    for (const double number : {area.x, area.y, area.width, area.height}) {
        std::array<char, 16> digits{};
        const auto end = std::to_chars(digits.begin(), digits.end(), static_cast<int>(number)).ptr;
        key.append(1, ' ').append(digits.begin(), end);
    }
    if (turn != 0) key += " turned " + std::to_string(turn);
    if (mirrored) key += " mirrored";
}

ArtWorkers::ArtWorkers(const DrawingLibrary& library) : library_(library) {
    for (unsigned i = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostThreads); i > 0; --i) {
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

void ArtWorkers::assign(std::vector<ArtJob> jobs) {
    const std::lock_guard lock(mutex_);
    waiting_.clear();
    std::set<std::string> known = begun_;
    for (ArtJob& job : jobs) {
        if (known.insert(job.key).second) waiting_.push_back(std::move(job));
    }
    if (!waiting_.empty()) assigned_.notify_all();
}

std::vector<ArtWorkers::Result> ArtWorkers::collect(Deadline deadline) {
    std::unique_lock lock(mutex_);
    if (deadline != Deadline{})
        finished_.wait_until(lock, deadline, [&] { return !results_.empty() || failure_; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    for (const Result& result : results_) begun_.erase(result.job.key);
    return std::exchange(results_, {});
}

void ArtWorkers::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // A picture's document takes megabytes while it is rendered, so pictures are rendered one at a time.
    const auto nextJob = [&] {
        return std::ranges::find_if(waiting_,
                                    [&](const ArtJob& job) { return !job.art.isPicture || !picturing_; });
    };
    while (assigned_.wait(lock, stop, [&] { return nextJob() != waiting_.end(); }) &&
           !stop.stop_requested()) {
        const auto next = nextJob();
        Result result{std::move(*next)};
        waiting_.erase(next);
        begun_.insert(result.job.key);
        const bool picture = result.job.art.isPicture;
        picturing_ = picturing_ || picture;
        lock.unlock();
        try {
            result.raster = render(library_, result.job);
            lock.lock();
            results_.push_back(std::move(result));
        } catch (const std::exception&) {
            lock.lock();
            begun_.erase(result.job.key);
            failure_ = std::current_exception();
        }
        finished_.notify_all();
        if (picture) {
            picturing_ = false;
            assigned_.notify_all();
        }
        if (waiting_.empty()) {
            lock.unlock();
            letGoOfSpareMemory();
            lock.lock();
        }
    }
}

} // namespace platform
