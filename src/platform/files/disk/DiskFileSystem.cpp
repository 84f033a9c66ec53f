/*
 * Carries out the file operations with POSIX calls on paths below the folder and turns errno into
 * a FileStatus. Reads, writes and syncs go through `withFile`, which opens a descriptor for that
 * one operation and closes it on either outcome.
 */
#include "platform/files/disk/DiskFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace platform {
namespace {

// Far more than any save, and little enough to hold in memory.
constexpr off_t kMaxFileSize = 8 << 20;

// Must run straight after the failed call, before another one can overwrite errno.
FileStatus lastError() {
    if (errno == ENOENT) return FileStatus::kMissing;
    return errno == ENOMEM ? FileStatus::kExhausted : FileStatus::kFailed;
}

// Opens a file, lets `use` work on the descriptor and closes it again.
template <class Use>
FileStatus withFile(const std::string& path, int flags, Use use) {
    // Without O_NONBLOCK, opening a pipe that lies at this path could wait forever for its other
    // end. O_CLOEXEC keeps the descriptor from programs that the process starts.
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0600);
    if (descriptor < 0) return lastError();
    const bool done = use(descriptor);
    // A failed close outranks the result of `use`, even when all the work was done.
    if (::close(descriptor) != 0) return FileStatus::kExhausted;
    return done ? FileStatus::kOk : FileStatus::kFailed;
}

// Repeats a read or a write until all the bytes have moved.
template <class Transfer, class Byte>
bool transferAll(Transfer transfer, int descriptor, Byte* bytes, std::size_t size) {
    // The system may move fewer bytes than asked: if 6 of 10 go through, the next round asks for 4
    // at offset 6. With size 0 nothing is called and the answer is true.
    for (std::size_t done = 0; done < size;) {
        const ssize_t moved = transfer(descriptor, bytes + done, size - done);
        if (moved < 0 && errno == EINTR) continue;
        // Zero bytes moved means, for a read, that the file has become shorter since it was
        // measured. Going on would loop forever.
        if (moved <= 0) return false;
        done += static_cast<std::size_t>(moved);
    }
    return true;
}

} // namespace

bool DiskFileSystem::exists(const std::string& path) {
    return ::access(resolve(path).c_str(), F_OK) == 0 || errno != ENOENT;
}

std::optional<std::int64_t> DiskFileSystem::modifiedAt(const std::string& path) {
    struct stat facts;
    if (::stat(resolve(path).c_str(), &facts) != 0) return std::nullopt;
    // Whole milliseconds, the rest cut off: 5 s and 250,000,000 ns give 5250.
    return std::int64_t{facts.st_mtim.tv_sec} * 1000 + facts.st_mtim.tv_nsec / 1'000'000;
}

FileContents DiskFileSystem::read(const std::string& path) {
    FileContents contents;
    contents.status = withFile(resolve(path), O_RDONLY, [&](int descriptor) {
        struct stat facts;
        if (::fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode) || facts.st_size > kMaxFileSize)
            return false;
        // Sized before the read, so after a failure `bytes` may hold partial data and only the
        // status counts.
        contents.bytes.resize(static_cast<std::size_t>(facts.st_size));
        return transferAll(::read, descriptor, contents.bytes.data(), contents.bytes.size());
    });
    return contents;
}

FileStatus DiskFileSystem::write(const std::string& path, std::string_view bytes) {
    const auto attempt = [&] {
        return withFile(resolve(path), O_WRONLY | O_CREAT | O_TRUNC, [&](int descriptor) {
            return transferAll(::write, descriptor, bytes.data(), bytes.size());
        });
    };
    const FileStatus status = attempt();
    // O_CREAT makes a missing file, so this status points to a missing folder, which is created
    // before the one retry.
    if (status != FileStatus::kMissing) return status;
    std::error_code ignored; // The second attempt reports it.
    std::filesystem::create_directories(std::filesystem::path(resolve(path)).parent_path(), ignored);
    return attempt();
}

bool DiskFileSystem::sync(const std::string& path) {
    // It need not be the descriptor that wrote, since fdatasync works on the file's data as a
    // whole.
    const auto syncData = [](int descriptor) { return ::fdatasync(descriptor) == 0; };
    return withFile(resolve(path), O_WRONLY, syncData) == FileStatus::kOk;
}

bool DiskFileSystem::syncAll() {
    // Covers the whole file system that holds the folder, including renames and removals, which a
    // sync of one file's data would not.
    const auto syncVolume = [](int descriptor) { return ::syncfs(descriptor) == 0; };
    return withFile(folder_, O_RDONLY | O_DIRECTORY, syncVolume) == FileStatus::kOk;
}

bool DiskFileSystem::rename(const std::string& from, const std::string& to) {
    if (std::rename(resolve(from).c_str(), resolve(to).c_str()) == 0) return true;
    // An empty folder that has taken the file's place holds nothing to lose.
    return errno == EISDIR && ::rmdir(resolve(to).c_str()) == 0 &&
           std::rename(resolve(from).c_str(), resolve(to).c_str()) == 0;
}

void DiskFileSystem::remove(const std::string& path) {
    ::unlink(resolve(path).c_str());
}

} // namespace platform
