/*
 * Keeps files in a map and counts operations, so that one injected fault can strike at an exact
 * point. Every file operation asks `proceed` once before it takes effect, and that call both
 * advances the count and decides whether the operation works.
 */
#include "platform/files/memory/MemoryFileSystem.h"

namespace platform {

void MemoryFileSystem::inject(Fault fault, int operationsBefore) {
    fault_ = fault;
    // Counted from now: 0 strikes the very next operation, 2 lets two more through.
    faultAt_ = operations_ + operationsBefore;
}

bool MemoryFileSystem::proceed() {
    const int operation = operations_++;
    if (!faultAt_ || operation < *faultAt_) return true;
    // After a stop everything fails, while other faults strike once and pass.
    if (operation > *faultAt_) return fault_ != Fault::kStop;
    if (fault_ == Fault::kStop) {
        for (auto& [path, file] : files_) {
            // What was never synced loses its second half, as in a power cut: 10 bytes become 5.
            if (!file.synced) file.bytes.resize(file.bytes.size() / 2);
        }
    }
    return false;
}

FileStatus MemoryFileSystem::failure() const {
    return fault_ == Fault::kExhaust ? FileStatus::kExhausted : FileStatus::kFailed;
}

bool MemoryFileSystem::exists(const std::string& path) {
    // A fault answers true, since an error must not look like an absent file.
    return !proceed() || files_.contains(path);
}

std::optional<std::int64_t> MemoryFileSystem::modifiedAt(const std::string& path) {
    if (!proceed() || !files_.contains(path)) return std::nullopt;
    return files_[path].modifiedAt;
}

FileContents MemoryFileSystem::read(const std::string& path) {
    if (!proceed()) return {failure()};
    const auto found = files_.find(path);
    if (found == files_.end()) return {FileStatus::kMissing};
    return {FileStatus::kOk, found->second.bytes};
}

FileStatus MemoryFileSystem::write(const std::string& path, std::string_view bytes) {
    // Asked before `proceed` moves the count on, to tell the write that is struck from those after
    // it. The struck one leaves half its bytes, and later ones that fail change nothing.
    const bool alreadyStruck = faultStruck();
    const bool whole = proceed();
    if (whole || !alreadyStruck) {
        // The operation count serves as the clock, so a later write has a later time.
        files_[path] = {std::string(whole ? bytes : bytes.substr(0, bytes.size() / 2)), operations_};
    }
    return whole ? FileStatus::kOk : failure();
}

bool MemoryFileSystem::sync(const std::string& path) {
    if (!proceed() || !files_.contains(path)) return false;
    ++syncs_;
    files_[path].synced = true;
    return true;
}

bool MemoryFileSystem::syncAll() {
    if (!proceed()) return false;
    ++syncs_;
    for (auto& [path, file] : files_) file.synced = true;
    return true;
}

bool MemoryFileSystem::rename(const std::string& from, const std::string& to) {
    if (!proceed() || !files_.contains(from)) return false;
    // The entry moves whole, so its time and synced state go with it to the new name.
    files_[to] = std::move(files_.extract(from).mapped());
    return true;
}

void MemoryFileSystem::remove(const std::string& path) {
    if (proceed()) files_.erase(path);
}

} // namespace platform
