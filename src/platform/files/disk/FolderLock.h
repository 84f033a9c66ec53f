#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Someone else holds the folder: another copy of the game, or another part of this one.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps a folder for one user at a time, by an advisory lock on a file in it. The lock goes when this is
// destroyed or when the process ends, however it ends. Where the system cannot lock files it holds nothing.
class FolderLock {
public:
    static constexpr const char* kFileName = "lock";

    // Creates the folder if need be. Throws FolderInUse, having changed nothing, if it is held already.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace platform
