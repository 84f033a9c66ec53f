#pragma once

#include "platform/files/FileSystem.h"
#include "platform/files/disk/FolderLock.h"

namespace platform {

// Real files under one folder, which it keeps for itself while it lives: a second one on the same folder, in
// this process or another, throws FolderInUse.
class DiskFileSystem final : public FileSystem {
public:
    explicit DiskFileSystem(std::string folder) : folder_(std::move(folder)), lock_(folder_) {}

    bool exists(const std::string& path) override;
    std::optional<std::int64_t> modifiedAt(const std::string& path) override;
    FileContents read(const std::string& path) override;
    FileStatus write(const std::string& path, std::string_view bytes) override;
    bool sync(const std::string& path) override;
    bool syncAll() override;
    bool rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;

private:
    std::string resolve(const std::string& path) const { return folder_ + '/' + path; }

    std::string folder_;
    FolderLock lock_;
};

} // namespace platform
