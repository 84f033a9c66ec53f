#include "platform/render/ArtWorkers.h"

#include <algorithm>
#include <utility>

#include "platform/drawing/Composition.h"
#include "platform/render/SvgRaster.h"

namespace platform {
namespace {

constexpr unsigned kMostThreads = 3;

Raster render(const DrawingLibrary& library, const ArtJob& job) {
    const Rect pixels = job.pixels();
    const Art& art = job.art;
    const Image image(static_cast<int>(pixels.width), static_cast<int>(pixels.height), art.isPicture);
    paintSvg(art.isPicture ? composePicture(library, art.request) : library.document(art.request), image,
             Matrix::of({-pixels.x, -pixels.y}, job.scale, job.scale));
    return {image, Matrix::of({}, 1 / job.scale, 1 / job.scale).apply(pixels)};
}

} // namespace

ArtJob::ArtJob(Art wanted, double pixelsPerUnit)
    : art(std::move(wanted)), scale(pixelsPerUnit), key(art.request) {
    const Rect area = pixels();
    for (const double number : {area.x, area.y, area.width, area.height}) {
        key += ' ' + std::to_string(static_cast<int>(number));
    }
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
    while (assigned_.wait(lock, stop, [&] { return !waiting_.empty(); }) && !stop.stop_requested()) {
        Result result{std::move(waiting_.front())};
        waiting_.pop_front();
        begun_.insert(result.job.key);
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
    }
}

} // namespace platform
