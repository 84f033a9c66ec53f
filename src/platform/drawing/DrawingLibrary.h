#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

struct Drawing;

// An SVG document that the renderer can take as it is.
struct SvgDocument {
    std::string markup;
    Rect viewBox;
    std::string backdrop{}; // an opaque document that lies behind, out of focus; or nothing
    double blur = 0;        // the size of the finest detail left in it
};

// The drawings under the assets folder (docs/drawing.md). Parsing one is quick and keeping it costs memory,
// so each is read afresh when asked for. Any thread may use it. Whatever is missing or malformed throws
// ContentError.
class DrawingLibrary {
public:
    explicit DrawingLibrary(std::filesystem::path assets);

    const std::filesystem::path& root() const { return root_; }
    bool has(const std::string& name) const;
    std::shared_ptr<const Drawing> load(const std::string& name) const;
    // Adds a drawing that has no file of its own, unless the name is taken.
    void define(const std::string& name, const std::string& source);
    // The names of the drawings that lie directly in a folder, sorted.
    std::vector<std::string> list(const std::string& folder) const;

    // A request is a name followed by tags and palette entries: "clips/kit/button gold w=240".
    SvgDocument document(const std::string& request) const;
    Rect viewBox(const std::string& request) const;

private:
    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> defined_;
};

} // namespace platform
