// Plays in real time in a window and prints what it measured as `name value` lines. See docs/architecture.md.
#include "app/Main.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

#include "Tour.h"
#include "platform/host/DesktopHost.h"

namespace {

using platform::DesktopHost;

constexpr int kUsualHeight = 960;

// A save folder that lasts for one run.
struct ScratchFolder {
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    // The process number keeps two runs at the same time out of each other's saves.
    std::string path = std::filesystem::temp_directory_path() / ("kavro-bench-" + std::to_string(getpid()));
};

// Shared by the timed launches and the tour, so that both open the same kind of window.
DesktopHost::Options hostOptions(const std::string& saves, int height) {
    return {app::Main::GAME_TITLE, "clips/app/icon", saves, height, app::Main::FIRST_CLIPS};
}

// The process that timeLaunch starts: it ends as soon as a frame is on the screen.
int launchOnly(const std::string& saves, int height) {
    DesktopHost host(hostOptions(saves, height));
    host.platform().stage.root().add<app::Main>(host.platform());
    const platform::Connection drawn = host.framed.connect([](const DesktopHost::FrameReport& frame) {
        // Ends the process on the spot, without destructors, so that closing down adds nothing to
        // the measured launch. The 0 tells timeLaunch that a frame was drawn; if the loop ends
        // before that, the 1 below makes it throw.
        if (frame.drawn) _exit(0);
    });
    host.run();
    return 1;
}

double timeLaunch(std::string saves, int height) {
    std::string program = "/proc/self/exe", mode = "--launch", size = std::to_string(height);
    // The argument list wants writable characters, hence the named strings, which must outlive the
    // call.
    char* arguments[] = {program.data(), mode.data(), saves.data(), size.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error("the game did not launch");
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    // Must come before the options are read, which would answer "--launch" with the usage text.
    if (words.size() == 3 && words[0] == "--launch") return launchOnly(words[1], std::stoi(words[2]));

    int height = kUsualHeight;
    std::vector<bench::Stint> stints;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto equals = words[i].find('=');
        if (words[i] == "--height" && i + 1 < words.size()) {
            height = std::stoi(words[++i]);
        } else if (equals != std::string::npos) {
            // stoi stops at the equals sign, so "24=6" means section 24 for 6 seconds.
            stints.push_back({std::stoi(words[i]), std::stod(words[i].substr(equals + 1))});
        } else {
            std::cerr << "usage: bench [--height PIXELS] [SECTION=SECONDS ...]\n";
            return 2;
        }
    }

    // Declared before the host, so it is destroyed after it. An error also removes the folder, for
    // locals are gone before the handler of main runs.
    const ScratchFolder saves;
    // This must be the first to use the folder, for only then are there no saves yet.
    bench::print("first_launch_ms", timeLaunch(saves.path, height));
    timeLaunch(saves.path, height); // the second launch makes the spare copies of the saves
    bench::print("launch_ms", timeLaunch(saves.path, height));

    DesktopHost host(hostOptions(saves.path, height));
    bench::Tour tour(host, host.platform().stage.root().add<app::Main>(host.platform()), std::move(stints));
    host.run();
    tour.report();
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
}
