#pragma once

#include <map>
#include <vector>

#include "platform/files/FileSystem.h"

namespace platform {

// Files that are only ever replaced whole: each is written under a temporary name, synced and renamed, so
// that a crash at any moment leaves the old bytes or the new. Between `beginBatch` and `endBatch` the changes
// gather in memory, where reads already see them, and then reach the disk together, sharing their syncs.
class Storage {
public:
    explicit Storage(FileSystem& files) : files_(files) {}

    bool exists(const std::string& path);
    std::optional<std::int64_t> modifiedAt(const std::string& path) { return files_.modifiedAt(path); }
    FileContents read(const std::string& path);

    // Within a batch these two answer true and `endBatch` tells the outcome.
    bool replace(const std::string& path, std::string bytes);
    // A marker vouches for the other files of its batch: it appears only when all of those are safe.
    bool replaceMarker(const std::string& path, std::string bytes);

    void removeNow(const std::string& path);
    // Removes a file that the batch makes needless, once the batch is safe.
    void removeAfterBatch(const std::string& path);

    // Batches nest, and the outermost one writes.
    void beginBatch() { ++batchDepth_; }
    bool endBatch();
    bool inBatch() const { return batchDepth_ > 0; }

    // Whether any operation so far has reported FileStatus::kExhausted.
    bool exhausted() const { return exhausted_; }

private:
    using Changes = std::map<std::string, std::string>;

    const std::string* pending(const std::string& path) const;
    bool commitUnlessBatched();
    bool commit(const Changes& files, const Changes& markers);
    bool writeTemporaries(const Changes& changes);
    bool renameTemporaries(const Changes& changes);
    bool succeeded(FileStatus status);

    FileSystem& files_;
    Changes pendingFiles_;
    Changes pendingMarkers_;
    std::vector<std::string> pendingRemovals_;
    int batchDepth_ = 0;
    bool exhausted_ = false;
};

} // namespace platform
