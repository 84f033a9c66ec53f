#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class FileStatus {
    kOk,
    kMissing,
    kFailed,
    kExhausted, // The system is out of memory or could not close the file: later calls cannot be trusted.
};

struct FileContents {
    FileStatus status = FileStatus::kFailed;
    std::string bytes;
};

// The single operations on the files in the app's private folder, which paths are relative to. None of them
// throws and none but `rename` is atomic; Storage builds safe writes out of them.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // False only when the file is known to be absent, so that an error is never taken for a fresh start.
    virtual bool exists(const std::string& path) = 0;
    // In milliseconds, comparable between files.
    virtual std::optional<std::int64_t> modifiedAt(const std::string& path) = 0;
    virtual FileContents read(const std::string& path) = 0;

    // Creates or truncates the file, and creates its folder. The bytes survive a power cut only once synced.
    virtual FileStatus write(const std::string& path, std::string_view bytes) = 0;
    virtual bool sync(const std::string& path) = 0;
    // Syncs every write, rename and removal so far, at about the price of one.
    virtual bool syncAll() = 0;
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual void remove(const std::string& path) = 0;
};

} // namespace platform
