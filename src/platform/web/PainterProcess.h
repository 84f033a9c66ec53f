#pragma once

#include <atomic>
#include <future>
#include <optional>

#include "platform/web/Page.h"

namespace platform {

// One run of the page painter (painter/main.cpp). Pages come from the network, and a hostile one can make a
// layout engine crash, spin or eat all memory. In a process of its own, that costs only the page. A worker
// does the talking to it, since a long page's pixels take more than a frame to read.
class PainterProcess {
public:
    // The source must not change until the run has ended.
    explicit PainterProcess(std::shared_ptr<const PageSource> source);
    // Has a painter that is still at work killed, without waiting for that.
    ~PainterProcess() { *cancelled_ = true; }

    // With `wait`, blocks until it is so.
    bool hasEnded(bool wait) const;
    // Once it has ended: the page, or none if it failed.
    std::optional<Page> takeResult() { return result_.get(); }

private:
    std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
    std::future<std::optional<Page>> result_;
};

} // namespace platform
