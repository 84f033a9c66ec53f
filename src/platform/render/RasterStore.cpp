#include "platform/render/RasterStore.h"

#include <algorithm>

#include "platform/display/Clip.h"

namespace platform {
namespace {

// Bytes on a screen of the stage's own size.
constexpr double kMiB = 1 << 20;
constexpr double kPictureBudget = 8 * kMiB;
constexpr double kDrawingBudget = 12 * kMiB;
constexpr double kAnticipationBudget = 9 * kMiB;
constexpr double kLineBudget = 2 * kMiB;

std::optional<ArtJob> jobOf(const DisplayItem& item) {
    if (const auto* art = std::get_if<Art>(&item.content)) {
        // A turned picture would leave its corners bare.
        if (art->isPicture) return ArtJob(*art, item.state.restScale);
        return ArtJob(*art, item.state.restScale, item.state.restTurn, item.state.restMirrored);
    }
    if (const auto* slice = std::get_if<Slice>(&item.content))
        return ArtJob(slice->art, item.state.restScale);
    return std::nullopt;
}

std::string keyOf(const Words& words, double scale) {
    std::string key;
    const auto add = [&](std::initializer_list<double> numbers) {
        key.append(reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(double));
    };
    const TextStyle& style = words.style;
    add({scale, static_cast<double>(style.font), static_cast<double>(style.align), style.size,
         style.letterSpacing, style.outlineWidth, 1.0 * style.outlineColor});
    for (const TextRun& run : *words.line) {
        add({run.size, 1.0 * run.color, run.font ? static_cast<double>(*run.font) : -1.0});
        key += run.text;
    }
    return key;
}

// Hidden by neither itself nor a clip above it, though perhaps transparent or on a frame still to come, as in
// a dialog that is opening.
bool unhidden(const Node& node) {
    return node.visible() && (!node.parent() || unhidden(*node.parent()));
}

// Whether the node is one of those or inside one.
bool isWithin(const Node* node, const std::vector<const Node*>& nodes) {
    return std::ranges::any_of(nodes, [node](const Node* outer) { return outer->contains(node); });
}

} // namespace

bool RasterStore::prepare(const std::vector<const DisplayItem*>& needed,
                          const std::vector<const DisplayItem*>& coming, double screenScale,
                          ArtWorkers::Deadline deadline) {
    const double area = screenScale * screenScale;
    store(workers_.collect());

    // What is needed now is kept whatever it costs; what is coming, likeliest first, and then what has just
    // joined the tree, only while it fits.
    std::vector<ArtJob> jobs;
    found_.clear();
    double pictureRoom = kPictureBudget * area;
    double drawingRoom = kDrawingBudget * area;
    double picturesToCome = 0; // bytes
    double drawingsToCome = 0;
    const auto want = [&](const DisplayItem* item, bool needed) {
        const auto job = jobOf(*item);
        if (!job) return;
        const bool isPicture = job->art.isPicture;
        const auto bytes = static_cast<double>(job->bytes());
        double& room = isPicture ? pictureRoom : drawingRoom;
        room -= bytes;
        if (needed || room >= 0) found_.emplace_back(item, cacheOf(job->art).find(job->key));
        if ((!needed && room < 0) || found_.back().second) return;
        jobs.push_back(*job);
        (isPicture ? picturesToCome : drawingsToCome) += bytes;
    };
    for (const DisplayItem* item : needed) want(item, true);
    std::vector<ArtJob> missing = jobs;
    for (const DisplayItem* item : coming) want(item, false);
    for (const ArtJob& job : arrived_) {
        if ((drawingRoom -= static_cast<double>(job.bytes())) < 0) break;
        jobs.push_back(job);
        drawingsToCome += static_cast<double>(job.bytes());
    }
    std::ranges::sort(found_);
    // Room is made for what is being rendered before it arrives, or the old and the new would meet.
    pictures_.trim(std::max(0.0, kPictureBudget * area - picturesToCome));
    drawings_.trim(std::max(0.0, kDrawingBudget * area - drawingsToCome));
    lines_.trim(kLineBudget * area);

    double room = kAnticipationBudget * area - drawings_.bytes();
    for (const ArtJob& job : anticipated_) {
        if ((room -= job.bytes()) < 0) break;
        jobs.push_back(job);
    }
    workers_.assign(std::move(jobs));

    const auto start = std::chrono::steady_clock::now();
    while (!missing.empty() && std::chrono::steady_clock::now() < deadline) {
        store(workers_.collect(deadline));
        std::erase_if(missing, [&](const ArtJob& job) { return cacheOf(job.art).has(job.key); });
    }
    waited_ = std::chrono::steady_clock::now() - start;
    return missing.empty();
}

void RasterStore::anticipate(const DisplayList& everything, unsigned additions,
                             const std::vector<const Node*>& coming, double screenScale) {
    // What arrived before and is not rendered yet keeps its place.
    std::set<std::string> arrived;
    for (const ArtJob& job : arrived_) arrived.insert(job.key);
    arrived_.clear();
    anticipated_.clear();
    std::set<std::string> known;
    for (const DisplayItem& item : everything.items) {
        auto job = jobOf(item);
        if (!job || job->art.isPicture || drawings_.has(job->key) || !known.insert(job->key).second) continue;
        const bool isNew = arrived.contains(job->key) || isWithin(item.owner, coming) ||
                           (item.owner && item.owner->joinedAfter(additions) && unhidden(*item.owner));
        (isNew ? arrived_ : anticipated_).push_back(std::move(*job));
    }
    // Small ones first: more of them fit.
    std::ranges::stable_sort(arrived_, {}, &ArtJob::bytes);
    // A scene that has just begun may bring more than the room, where one would push out another: the rest
    // wait with the others.
    double room = kAnticipationBudget * screenScale * screenScale;
    const auto fits = std::ranges::find_if(
        arrived_, [&](const ArtJob& job) { return (room -= static_cast<double>(job.bytes())) < 0; });
    anticipated_.insert(anticipated_.end(), std::make_move_iterator(fits),
                        std::make_move_iterator(arrived_.end()));
    arrived_.erase(fits, arrived_.end());
    std::ranges::stable_sort(anticipated_, {}, &ArtJob::bytes);
}

void RasterStore::store(std::vector<ArtWorkers::Result> results) {
    if (results.empty()) return;
    for (auto& [job, raster] : results) cacheOf(job.art).add(job.key, std::move(raster));
    // Not at every frame: there are hundreds, and their keys are long.
    for (auto* jobs : {&arrived_, &anticipated_})
        std::erase_if(*jobs, [&](const ArtJob& job) { return drawings_.has(job.key); });
}

void RasterStore::prepareLine(const Words& words, double scale, double screenScale) {
    const std::string key = keyOf(words, scale);
    if (lines_.has(key) || lines_.bytes() > kLineBudget * screenScale * screenScale / 2) return;
    lines_.add(key, rasteriseLine(*words.line, words.style, scale));
}

const Raster* RasterStore::rasterOf(const DisplayItem& item) {
    const auto known = std::ranges::lower_bound(found_, &item, {}, &Found::first);
    if (known != found_.end() && known->first == &item && known->second) return known->second;
    if (const auto job = jobOf(item)) return cacheOf(job->art).find(job->key);
    const auto* words = std::get_if<Words>(&item.content);
    if (!words) return nullptr;
    const std::string key = keyOf(*words, item.state.restScale);
    if (const Raster* known = lines_.find(key)) return known;
    return &lines_.add(key, rasteriseLine(*words->line, words->style, item.state.restScale));
}

} // namespace platform
