/*
 * Runs the painter program once per request, on a detached thread. The request is written whole to
 * one memory file, the child's standard input, and the answer is read from another once the child
 * has ended. Owner and worker share just the source, the cancel flag and the result, so the owner
 * may go first.
 */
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
namespace {

constexpr std::chrono::milliseconds kWatchPeriod(5);

// Unlike a pipe, it never makes one side wait for the other.
struct MemoryFile {
    MemoryFile() = default;
    MemoryFile(const MemoryFile&) = delete;
    ~MemoryFile() { close(descriptor); }

    // Must stay declared before the path, which is built from it. The copies made for the child's
    // standard streams do not inherit the close-on-exec flag.
    const int descriptor = memfd_create("page", MFD_CLOEXEC);
    // Opening this path gives a stream a file position of its own. The child therefore reads the
    // question from its start, and the answer is read from its start too, though the descriptors
    // were never rewound.
    const std::string path = "/proc/self/fd/" + std::to_string(descriptor);
};

std::optional<pid_t> spawnPainter(const MemoryFile& input, const MemoryFile& output) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input.descriptor, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output.descriptor, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The actions run in the order they were added, so the memory files are already copied to 0
    // and 1 when everything from 3 up is closed.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    std::string program = findHelper("page_painter");
    char* const arguments[] = {program.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &files, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(child) : std::nullopt;
}

std::optional<Page> runPainter(const PageSource& source, const std::atomic<bool>& cancelled) {
    const MemoryFile input;
    const MemoryFile output;
    std::ofstream question(input.path, std::ios::binary);
    write(question, source);
    // Flushes the question; a child started earlier could find it incomplete.
    question.close();

    const std::optional<pid_t> child = spawnPainter(input, output);
    if (!child) return std::nullopt;
    // Zero means that the child still runs. Polling lets a cancel be noticed within about one
    // period, and a later pass collects the killed child.
    while (waitpid(*child, nullptr, WNOHANG) == 0) {
        if (cancelled) kill(*child, SIGKILL);
        std::this_thread::sleep_for(kWatchPeriod);
    }

    std::ifstream answer(output.path, std::ios::binary);
    try {
        return readPage(answer);
    } catch (const std::runtime_error&) {
        return std::nullopt; // A painter that died has left its answer unfinished.
    }
}

} // namespace

PainterProcess::PainterProcess(std::shared_ptr<const PageSource> source) {
    std::packaged_task<std::optional<Page>()> run(
        [source = std::move(source), cancelled = cancelled_] { return runPainter(*source, *cancelled); });
    // The future must be taken before the task moves into the thread. Unlike one from std::async,
    // it does not block when destroyed.
    result_ = run.get_future();
    std::thread(std::move(run)).detach();
}

bool PainterProcess::hasEnded(bool wait) const {
    if (wait) result_.wait();
    return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace platform
