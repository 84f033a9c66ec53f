#include "platform/files/disk/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace platform {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored; // Without the folder nothing can be saved, and the saves report that.
    std::filesystem::create_directories(folder, ignored);
    descriptor_ = ::open((folder + '/' + kFileName).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0) return;
    // A lock of the open file itself, not of the process: a second holder in the same process is refused too.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const bool held = errno == EWOULDBLOCK;
    ::close(descriptor_);
    descriptor_ = -1;
    if (held) throw FolderInUse("the saves in " + folder + " are in use by another copy of the game");
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

} // namespace platform
