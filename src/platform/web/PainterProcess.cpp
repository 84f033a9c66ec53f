#include "platform/web/PainterProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "platform/Assets.h"

namespace platform {

PainterProcess::MemoryFile::MemoryFile() : descriptor(memfd_create("page", MFD_CLOEXEC)) {}

PainterProcess::MemoryFile::~MemoryFile() {
    close(descriptor);
}

std::string PainterProcess::MemoryFile::path() const {
    return "/proc/self/fd/" + std::to_string(descriptor);
}

PainterProcess::PainterProcess(const PageSource& source) {
    const MemoryFile input;
    std::ofstream stream(input.path(), std::ios::binary);
    write(stream, source);
    stream.close();

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input.descriptor, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output_.descriptor, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    std::string program = findHelper("page_painter");
    char* const arguments[] = {program.data(), nullptr};
    if (posix_spawn(&child_, program.c_str(), &files, nullptr, arguments, environ) != 0) child_ = 0;
    posix_spawn_file_actions_destroy(&files);
}

PainterProcess::~PainterProcess() {
    if (hasEnded(false)) return;
    kill(child_, SIGKILL);
    // Giving its memory back may take longer than a frame.
    std::thread([child = child_] { waitpid(child, nullptr, 0); }).detach();
}

bool PainterProcess::hasEnded(bool wait) {
    if (child_ == 0) return true;
    const pid_t ended = TEMP_FAILURE_RETRY(waitpid(child_, nullptr, wait ? 0 : WNOHANG));
    if (ended != 0) child_ = 0;
    return child_ == 0;
}

std::optional<Page> PainterProcess::result() const {
    std::ifstream stream(output_.path(), std::ios::binary);
    try {
        return readPage(stream);
    } catch (const std::runtime_error&) {
        return std::nullopt; // A painter that died has left its answer unfinished.
    }
}

} // namespace platform
