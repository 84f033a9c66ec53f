/*
 * Reads clip files on demand and keeps each finished design under its symbol and parameters, for
 * the game's thread and the read-ahead thread alike. get() looks among the designs under a short
 * lock and takes the reading lock only on a miss; under it, readClip() calls back into get() for
 * the clips inside, which is why that lock is recursive. Designs are not erased, so the references
 * handed out stay good.
 */
#include "platform/display/ClipLibrary.h"

#include "platform/Assets.h"
#include "platform/ContentError.h"
#include "platform/display/ClipReader.h"
#include "platform/drawing/DrawingLibrary.h"

namespace platform {
namespace {

constexpr int kMaxNesting = 24;
constexpr std::chrono::microseconds kBreather(200); // lets the game's thread take the lock between two clips

} // namespace

ClipLibrary::ClipLibrary(DrawingLibrary& drawings) : drawings_(drawings) {}

// The thread is the last member and so goes first: it is told to stop and joined while the maps
// and locks that it uses still exist.
ClipLibrary::~ClipLibrary() = default;

bool ClipLibrary::has(const std::string& symbol) const {
    return std::filesystem::exists(drawings_.root() / "clips" / (symbol + ".yaml"));
}

const ClipSpec* ClipLibrary::find(const std::string& symbol, const Params& params) {
    const std::lock_guard lock(designsMutex_);
    const auto found = designs_.find({symbol, params});
    return found == designs_.end() ? nullptr : &found->second;
}

const ClipSpec& ClipLibrary::get(const std::string& symbol, const Params& params) {
    if (const ClipSpec* known = find(symbol, params)) return *known;
    const std::lock_guard reading(readingMutex_);
    // The reader ahead may have read it meanwhile.
    if (const ClipSpec* known = find(symbol, params)) return *known;
    // A clip that holds itself is not among the designs until it is finished, so this check is
    // what ends the descent. The depth counts the clips already open: at 24 one more may open, at
    // 25 this throws.
    if (depth_ > kMaxNesting) throw ContentError("clips/" + symbol + ".yaml: clips nest without end");
    const std::unique_ptr<int, void (*)(int*)> nesting(&++depth_, [](int* depth) { --*depth; });
    ClipSpec design = readClip(*this, symbol, params);
    // Parsed YAML takes a hundred times the room of its text.
    if (depth_ == 1) std::erase_if(files_, [](const auto& file) { return file.first != kStylesFile; });
    // Taken only now, so that the other thread can fetch finished designs during a long read.
    const std::lock_guard lock(designsMutex_);
    return designs_.try_emplace({symbol, params}, std::move(design)).first->second;
}

void ClipLibrary::readAhead(const std::vector<std::string>& first) {
    const std::vector<std::string> all = list();
    std::vector<std::string> symbols;
    for (const std::string& wanted : first) {
        const auto named = [&](const std::string& symbol) {
            return wanted.ends_with('/') ? symbol.starts_with(wanted) : symbol == wanted;
        };
        std::ranges::copy_if(all, std::back_inserter(symbols), named);
    }
    // The named ones come up a second time here, where get() just finds them.
    std::ranges::copy(all, std::back_inserter(symbols));
    reader_ = std::jthread([this, symbols = std::move(symbols)](const std::stop_token& stop) {
        for (const auto& symbol : symbols) {
            if (stop.stop_requested()) return;
            try {
                get(symbol);
            } catch (const ContentError&) {
                // It is thrown again, on the game's thread, when the clip is wanted.
            }
            std::this_thread::sleep_for(kBreather);
        }
    });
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

// Takes no lock itself and relies on being called from within get(). A parse that throws leaves
// the entry null, so the next call tries again. YAML counts lines from 0, hence the 1 added.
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
