/*
 * Collects changes in memory and commits them as one ordered sequence of writes, syncs and
 * renames. Each change goes through `commitUnlessBatched`, which does nothing until the batch
 * depth is back at zero, so a lone change is simply a batch of one. Reads look at the pending
 * changes before the disk.
 */
#include "platform/files/Storage.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

std::string temporaryOf(const std::string& path) {
    return path + ".tmp";
}

} // namespace

bool Storage::exists(const std::string& path) {
    return pending(path) || files_.exists(path);
}

FileContents Storage::read(const std::string& path) {
    if (const std::string* bytes = pending(path)) return {FileStatus::kOk, *bytes};
    FileContents contents = files_.read(path);
    // Callers fall back on older data, which is a high price for a passing error.
    if (contents.status == FileStatus::kFailed) contents = files_.read(path);
    succeeded(contents.status);
    return contents;
}

bool Storage::replace(const std::string& path, std::string bytes) {
    // A later change to the same path in a batch takes the place of the earlier one, and only the
    // last bytes are written.
    pendingFiles_[path] = std::move(bytes);
    return commitUnlessBatched();
}

bool Storage::replaceMarker(const std::string& path, std::string bytes) {
    pendingMarkers_[path] = std::move(bytes);
    return commitUnlessBatched();
}

void Storage::removeNow(const std::string& path) {
    // Dropping the pending bytes keeps the end of the batch from bringing the file back. The
    // removal itself does not wait for the batch.
    pendingFiles_.erase(path);
    pendingMarkers_.erase(path);
    files_.remove(path);
}

void Storage::removeAfterBatch(const std::string& path) {
    pendingRemovals_.push_back(path);
    commitUnlessBatched();
}

bool Storage::endBatch() {
    --batchDepth_;
    return commitUnlessBatched();
}

const std::string* Storage::pending(const std::string& path) const {
    for (const Changes* changes : {&pendingFiles_, &pendingMarkers_}) {
        if (const auto found = changes->find(path); found != changes->end()) return &found->second;
    }
    return nullptr;
}

bool Storage::commitUnlessBatched() {
    if (inBatch()) return true;
    // The pending lists are emptied whatever the outcome. If the commit fails, its removals are
    // dropped too, so the older files stay to fall back on.
    const std::vector<std::string> removals = std::exchange(pendingRemovals_, {});
    if (!commit(std::exchange(pendingFiles_, {}), std::exchange(pendingMarkers_, {}))) return false;
    for (const std::string& path : removals) files_.remove(path);
    return true;
}

// The order is what protects the data: no rename before the new bytes are synced, and no marker
// renamed before the renames it vouches for are synced. Two files and a marker take three writes,
// a sync, two renames, a sync and a last rename. One file alone needs just its own sync.
bool Storage::commit(const Changes& files, const Changes& markers) {
    if (files.empty() && markers.empty()) return true;
    if (!writeTemporaries(files) || !writeTemporaries(markers)) return false;
    const bool single = files.size() == 1 && markers.empty();
    if (!(single ? files_.sync(temporaryOf(files.begin()->first)) : files_.syncAll())) return false;
    if (!renameTemporaries(files)) return false;
    return markers.empty() || (files_.syncAll() && renameTemporaries(markers));
}

bool Storage::writeTemporaries(const Changes& changes) {
    return std::all_of(changes.begin(), changes.end(), [this](const auto& change) {
        return succeeded(files_.write(temporaryOf(change.first), change.second));
    });
}

bool Storage::renameTemporaries(const Changes& changes) {
    // Stops at the first failure, and the renames before it stand. The markers then stay
    // unrenamed.
    return std::all_of(changes.begin(), changes.end(), [this](const auto& change) {
        return files_.rename(temporaryOf(change.first), change.first);
    });
}

bool Storage::succeeded(FileStatus status) {
    if (status == FileStatus::kExhausted) exhausted_ = true;
    return status == FileStatus::kOk;
}

} // namespace platform
