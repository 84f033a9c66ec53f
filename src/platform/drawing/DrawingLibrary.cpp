/*
 * Finds drawings by name, first among the defined sources and then as files under the root, and
 * parses a new Drawing on each load. A request goes through variantOf, which takes the first word
 * as the name and leaves the others to Variant.
 */
#include "platform/drawing/DrawingLibrary.h"

#include <algorithm>

#include "platform/Assets.h"
#include "platform/ContentError.h"
#include "platform/Strings.h"
#include "platform/drawing/SvgWriter.h"

namespace platform {
namespace {

Variant variantOf(const DrawingLibrary& library, const std::string& request) {
    const auto words = split(request);
    if (words.empty()) throw ContentError("a drawing needs a name");
    return {library.load(words.front()), {words.begin() + 1, words.end()}};
}

} // namespace

DrawingLibrary::DrawingLibrary(std::filesystem::path assets) : root_(std::move(assets)) {}

// Looks for a file alone: a name known just through define() does not count.
bool DrawingLibrary::has(const std::string& name) const {
    return std::filesystem::exists(root_ / (name + ".svg"));
}

std::shared_ptr<const Drawing> DrawingLibrary::load(const std::string& name) const {
    std::unique_lock lock(mutex_);
    if (const auto found = defined_.find(name); found != defined_.end()) {
        return std::make_shared<Drawing>(name, found->second);
    }
    // The lock guards the map; reading and parsing a file goes on without holding up other
    // threads.
    lock.unlock();
    return std::make_shared<Drawing>(name, readText(root_ / (name + ".svg")));
}

void DrawingLibrary::define(const std::string& name, const std::string& source) {
    const std::lock_guard lock(mutex_);
    defined_.try_emplace(name, source);
}

std::vector<std::string> DrawingLibrary::list(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code missing;
    // With the error code, a missing folder yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(root_ / folder, missing)) {
        if (entry.path().extension() == ".svg") names.push_back(folder + "/" + entry.path().stem().string());
    }
    // The file system gives its entries in no fixed order.
    std::ranges::sort(names);
    return names;
}

SvgDocument DrawingLibrary::document(const std::string& request) const {
    const Variant variant = variantOf(*this, request);
    SvgWriter writer(*this);
    writer.add(variant);
    return writer.finish(variant.viewBox());
}

Rect DrawingLibrary::viewBox(const std::string& request) const {
    return variantOf(*this, request).viewBox();
}

} // namespace platform
