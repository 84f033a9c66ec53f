// Launches the whole game on the headless host and plays it to an ending by pointer events alone.
#include "app/Main.h"

#include <iostream>
#include <utility>

#include "SoundRecorder.h"
#include "app/Scene.h"
#include "platform/files/disk/DiskFileSystem.h"
#include "platform/host/HeadlessHost.h"
#include "player/Monkey.h"
#include "player/Player.h"

namespace {

namespace fs = std::filesystem;
using autoplay::Player;

constexpr const char* kUsage =
    "usage: autoplay SAVE_DIR [SECTION=BRANCH ...] [--seed N] [--replay ENDING] [--monkey FRAMES] "
    "[--screen WxH] [--shots DIR] [--record FILE.wav]\n";

// The defaults leave each extra off: no replay, no monkey frames, and an empty path for no
// pictures or no recording. The one seed feeds the host, the plan and the monkey.
struct Options {
    fs::path saves;
    std::vector<std::pair<int, int>> branches;
    std::uint32_t seed = 1;
    std::optional<int> replay;
    int monkeyFrames = 0;
    platform::DeviceFacts device;
    fs::path shots;
    fs::path recording;
};

// Splits at the first separator: "12=3" gives 12 and 3. A missing separator or a part that is no
// number throws a `std::logic_error`, which `main` answers with the usage text.
std::pair<int, int> numberPair(const std::string& word, char separator) {
    const std::size_t at = word.find(separator);
    if (at == word.npos) throw std::invalid_argument(word);
    return {std::stoi(word.substr(0, at)), std::stoi(word.substr(at + 1))};
}

// Throws std::logic_error for anything that it cannot read.
Options readOptions(const std::vector<std::string>& words) {
    // Without any argument `at` throws `std::out_of_range`, which is a `std::logic_error` too. The
    // same holds below for an option that lacks its value.
    Options options{.saves = words.at(0)};
    // An option in first place means that the folder was left out. It must not become the name of
    // one.
    if (words[0].starts_with("--")) throw std::invalid_argument(words[0]);
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "--seed") {
            options.seed = std::stoul(words.at(++i));
        } else if (words[i] == "--replay") {
            options.replay = std::stoi(words.at(++i));
        } else if (words[i] == "--monkey") {
            options.monkeyFrames = std::stoi(words.at(++i));
        } else if (words[i] == "--screen") {
            std::tie(options.device.screenWidth, options.device.screenHeight) =
                numberPair(words.at(++i), 'x');
            // `i` already stands on the value here, so the exception names the size and not the
            // option.
            if (std::min(options.device.screenWidth, options.device.screenHeight) <= 0) {
                throw std::invalid_argument(words[i]);
            }
        } else if (words[i] == "--shots") {
            options.shots = words.at(++i);
        } else if (words[i] == "--record") {
            options.recording = words.at(++i);
        } else {
            options.branches.push_back(numberPair(words[i], '='));
        }
    }
    return options;
}

// Keeps a picture of each dialog and screen. It shoots over and over while one is first on show, so that the
// picture that stays is the last before the player moved on.
class Album {
public:
    Album(platform::HeadlessHost& host, fs::path folder) : host_(host), folder_(std::move(folder)) {
        fs::create_directories(folder_);
    }

    void shoot(const std::string& view) {
        constexpr int kMostShots = 25;
        constexpr int kDayCardShots = 2;
        // Marks the view that is being left as finished. If A gives way to B and then returns, its
        // count is already at the limit and its picture is not overwritten.
        if (view != view_) shots_[std::exchange(view_, view)] = kMostShots;
        // The day card fades to black by itself, so its last shot would be the worst.
        const int wanted = view == "DayStartPop" ? kDayCardShots : kMostShots;
        // Each shot of a view goes to the same file, so the latest replaces the one before until
        // the limit is reached.
        if (shots_[view]++ < wanted) host_.screenshot().savePng(folder_ / (view + ".png"));
    }

private:
    platform::HeadlessHost& host_;
    fs::path folder_;
    std::string view_;
    std::map<std::string, int> shots_;
};

// Plays the first part of the run with the monkey while the player only looks on. The player
// watches both before and after the monkey's move, so what the frame and the move each bring about
// is seen.
void runMonkey(platform::HeadlessHost& host, Player& player, const Options& options,
               const std::function<void()>& step) {
    autoplay::Monkey monkey(host, options.seed);
    for (int frame = 0; frame < options.monkeyFrames; ++frame) {
        step();
        player.watch();
        // Looks once in `pace` frames, and not while there is no view to name the picture after.
        if (frame % player.pace == 0 && !player.view().empty()) player.onLook();
        monkey.play();
        player.watch();
    }
    monkey.letGo();
    // Letting go may itself change something, so the player looks once more before it takes over.
    player.watch();
}

bool hasCleared(const app::Main& main, int ending) {
    // The range is checked before the index is used, so a replay of -1 or of a number too high is
    // refused like an ending not yet cleared.
    return ending >= 0 && ending < engine::EndPro::END_NUM && main.endClearFlg[ending];
}

int play(const Options& options) {
    constexpr int kUnhurriedPace = 20;
    constexpr int kEndingCardFrames = 360;

    platform::DiskFileSystem files(options.saves);
    platform::HeadlessHost host(files, options.device, options.seed);
    app::Main& main = host.platform.stage.root().add<app::Main>(host.platform);

    // Can be asked only now, because `Main` reads the cleared endings from the save folder when it
    // is built.
    if (options.replay && !hasCleared(main, *options.replay)) {
        throw std::runtime_error("ending " + std::to_string(*options.replay) + " is not in the collection");
    }

    autoplay::Plan plan(options.seed);
    for (const auto& [sectionNo, branch] : options.branches) plan.add(sectionNo, branch);
    Player player(main, plan);
    player.replay = options.replay;
    std::string ending; // The monkey may pass through some. Only the one that ends the run is printed.
    player.onEvent = [&ending](const std::string& event) {
        if (event.starts_with("ending")) {
            ending = event;
        } else {
            std::cout << event << std::endl;
        }
    };
    std::optional<Album> album;
    if (!options.shots.empty()) {
        album.emplace(host, options.shots);
        // At this pace a view stays long enough for several shots, and the last of them shows it
        // fully open.
        player.pace = kUnhurriedPace;
        player.onLook = [&] { album->shoot(player.view()); };
    }

    // Declared after the host and `main`, so it is destroyed before them: its destructor still
    // calls the host. It is made before the first step, so the recording starts with the run.
    std::optional<autoplay::SoundRecorder> recorder;
    if (!options.recording.empty()) recorder.emplace(host, main, options.recording);
    // Every frame of the run has to go through here, or the recording would miss the moment at
    // which a page or sound began.
    const auto step = [&] {
        host.step();
        if (recorder) recorder->catchUp();
    };

    runMonkey(host, player, options, step);
    while (!player.ending() && !player.stuck()) {
        step();
        player.play();
    }
    if (album) {
        // Plays on without any taps, so that the ending's card can finish before its picture is
        // taken. A stuck run gets a picture too, named "stuck".
        for (int frame = 0; frame < kEndingCardFrames; ++frame) step();
        album->shoot(player.ending() ? player.view() : "stuck");
    }
    if (player.ending()) {
        std::cout << ending << std::endl;
        return 0;
    }
    // Scripts can tell the results apart: 0 for an ending, 1 for a stuck run or an error, 2 for
    // wrong arguments.
    std::cerr << "autoplay: stuck in section " << main.sectionNo << " at " << player.view() << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    // Covers the reading of the options alone. A `std::logic_error` from the game itself reaches
    // the outer handler and is reported by its message, not by the usage text.
    try {
        options = readOptions({argv + 1, argv + argc});
    } catch (const std::logic_error&) {
        std::cerr << kUsage;
        return 2;
    }
    return play(options);
} catch (const std::exception& error) {
    std::cerr << "autoplay: " << error.what() << '\n';
    return 1;
}
