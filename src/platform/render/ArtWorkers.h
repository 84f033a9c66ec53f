#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "platform/display/DisplayList.h"
#include "platform/render/Typesetter.h"

namespace platform {

class DrawingLibrary;

// Some art at one scale, turned and mirrored as it will be shown. A drawing that stands so is rendered so,
// for turning it as it is painted would cost several times as much in every frame.
struct ArtJob {
    ArtJob(Art art, double scale, double turn = 0, bool mirrored = false);

    // From the art's coordinates to pixels.
    Matrix toPixels() const { return Matrix::of({}, mirrored ? -scale : scale, scale, turn); }
    // The pixels that it covers when its origin lies on a pixel's corner.
    Rect pixels() const { return toPixels().apply(art.source).rounded(); }
    std::size_t bytes() const { return static_cast<std::size_t>(4 * pixels().width * pixels().height); }

    Art art;
    double scale;
    double turn;
    bool mirrored;
    std::string key;
};

// Threads that render drawings and pictures, which take too long for the game's own.
class ArtWorkers {
public:
    using Deadline = std::chrono::steady_clock::time_point;
    struct Result {
        ArtJob job;
        Raster raster;
    };

    explicit ArtWorkers(const DrawingLibrary& library);

    // Replaces the jobs that have not begun. The most urgent comes first.
    void assign(std::vector<ArtJob> jobs);
    // What has been finished, after waiting until there is some or the deadline has come. Throws what a job
    // threw.
    std::vector<Result> collect(Deadline deadline = {});

private:
    void work(const std::stop_token& stop);

    const DrawingLibrary& library_;
    std::mutex mutex_;
    std::condition_variable_any assigned_;
    std::condition_variable finished_;
    std::deque<ArtJob> waiting_;
    std::set<std::string> begun_; // and not yet collected
    bool picturing_ = false;
    std::vector<Result> results_;
    std::exception_ptr failure_;
    std::vector<std::jthread> threads_;
};

} // namespace platform
