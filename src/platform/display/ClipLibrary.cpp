#include "platform/display/ClipLibrary.h"

#include "platform/Assets.h"
#include "platform/ContentError.h"
#include "platform/display/ClipReader.h"
#include "platform/drawing/DrawingLibrary.h"

namespace platform {
namespace {

constexpr int kMaxNesting = 24;

} // namespace

ClipLibrary::ClipLibrary(DrawingLibrary& drawings) : drawings_(drawings) {}

ClipLibrary::~ClipLibrary() = default;

bool ClipLibrary::has(const std::string& symbol) const {
    return std::filesystem::exists(drawings_.root() / "clips" / (symbol + ".yaml"));
}

const ClipSpec& ClipLibrary::get(const std::string& symbol, const Params& params) {
    if (const auto found = specs_.find({symbol, params}); found != specs_.end()) return found->second;
    if (depth_ > kMaxNesting) throw ContentError("clips/" + symbol + ".yaml: clips nest without end");
    const std::unique_ptr<int, void (*)(int*)> nesting(&++depth_, [](int* depth) { --*depth; });
    ClipSpec spec = readClip(*this, symbol, params);
    // Parsed YAML takes a hundred times the room of its text.
    if (depth_ == 1) std::erase_if(files_, [](const auto& file) { return file.first != kStylesFile; });
    return specs_[{symbol, params}] = std::move(spec);
}

std::vector<std::string> ClipLibrary::list() const {
    std::vector<std::string> symbols;
    const auto folder = drawings_.root() / "clips";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string symbol = entry.path().lexically_relative(folder).replace_extension();
        if (entry.path().extension() == ".yaml" && symbol != kStylesFile) symbols.push_back(symbol);
    }
    std::ranges::sort(symbols);
    return symbols;
}

const YAML::Node& ClipLibrary::file(const std::string& symbol) try {
    auto& file = files_[symbol];
    if (!file) {
        file = std::make_unique<YAML::Node>(
            YAML::Load(readText(drawings_.root() / "clips" / (symbol + ".yaml"))));
    }
    return *file;
} catch (const YAML::Exception& error) {
    throw ContentError("clips/" + symbol + ".yaml:" + std::to_string(error.mark.line + 1) + ": " + error.msg);
}

} // namespace platform
