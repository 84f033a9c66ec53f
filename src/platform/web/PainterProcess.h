#pragma once

#include <sys/types.h>

#include <optional>

#include "platform/web/Page.h"

namespace platform {

// One run of the page painter (painter/main.cpp). Pages come from the network, and a hostile one can make a
// layout engine crash, spin or eat all memory. In a process of its own, that costs only the page.
class PainterProcess {
public:
    explicit PainterProcess(const PageSource& source);
    // Kills a painter that is still at work.
    ~PainterProcess();
    PainterProcess(const PainterProcess&) = delete;
    PainterProcess& operator=(const PainterProcess&) = delete;

    // With `wait`, blocks until it is so.
    bool hasEnded(bool wait);
    // Once it has ended: the page, or none if it failed.
    std::optional<Page> result() const;

private:
    // A file in memory, so that neither side ever waits for the other.
    struct MemoryFile {
        MemoryFile();
        ~MemoryFile();
        std::string path() const;

        const int descriptor;
    };

    MemoryFile output_;
    pid_t child_ = 0; // 0 once it has ended.
};

} // namespace platform
