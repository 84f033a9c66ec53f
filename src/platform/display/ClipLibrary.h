#pragma once

#include <mutex>
#include <thread>

#include "platform/display/ClipSpec.h"

namespace YAML {
class Node;
}

namespace platform {

class DrawingLibrary;

// The clips under assets/clips (docs/clips.md), each read when first asked for and kept for the whole run.
// Whatever is missing or malformed throws ContentError with its file and line.
class ClipLibrary {
public:
    using Params = std::map<std::string, std::string>;

    explicit ClipLibrary(DrawingLibrary& drawings);
    ~ClipLibrary();

    bool has(const std::string& symbol) const;
    const ClipSpec& get(const std::string& symbol, const Params& params = {});
    // Every symbol there is, sorted.
    std::vector<std::string> list() const;

    // Reads every clip on another thread, so that building a scene or a dialog need not: those named first
    // (a name that ends in "/" stands for a folder), with what they hold, and then the rest.
    void readAhead(const std::vector<std::string>& first = {});

    // For the reader.
    DrawingLibrary& drawings() const { return drawings_; }
    const YAML::Node& file(const std::string& symbol);

private:
    const ClipSpec* find(const std::string& symbol, const Params& params);

    DrawingLibrary& drawings_;
    std::recursive_mutex readingMutex_; // guards the files and the depth
    std::map<std::string, std::unique_ptr<YAML::Node>> files_;
    int depth_ = 0;
    std::mutex designsMutex_;
    std::map<std::pair<std::string, Params>, ClipSpec> designs_;
    std::jthread reader_;
};

} // namespace platform
