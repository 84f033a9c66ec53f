#include "Tour.h"

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <iomanip>
#include <iostream>

#include "app/Main.h"
#include "engine/GameScene.h"

namespace bench {
namespace {

using app::Main;
using engine::SectionPro;

constexpr int kFramesPerTap = Main::FRAME_RATE / 3;
constexpr int kRestSection = 1205;
// The scene change, a moment of the opening movie, its end and the menu with its prompts.
constexpr double kTitleSeconds = 8;
constexpr int kMovieMs = 5000;
// The music is decoded in bursts a second and a half apart: a longer rest holds more of them, and varies less
// with how many fall inside it.
constexpr double kRestSeconds = 6;

// The phone and the gauge dialog; a bad end with a still; timed questions; the party.
const std::vector<Stint> kHeaviest{{24, 6}, {12, 7}, {14, 5}, {1100, 4}};

// All threads together.
double cpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

void print(const std::string& name, double value) {
    std::cout << name << ' ' << std::defaultfloat << std::setprecision(4) << value << std::endl;
}

Tour::Tour(platform::DesktopHost& host, Main& main, std::vector<Stint> stints)
    : platform_(host.platform()), main_(main) {
    const bool ownRoute = stints.empty();
    if (ownRoute)
        legs_.push_back({kTitleSeconds, [this] { showTitle(); }});
    else
        legs_.push_back({2, [this] { main_.moveScene(Main::SCENE_TITLE); }});
    legs_.front().title = true;
    for (const Stint& stint : ownRoute ? kHeaviest : stints) {
        legs_.push_back({stint.seconds, [this, stint] { playFrom(stint.sectionNo); }, true});
    }
    legs_.push_back({2, [this] { playFrom(kRestSection); }});
    legs_.push_back({1, [this] { fillHistory(), main_.gameScene->openMapPop(); }});
    legs_.push_back({0.6, [this] { main_.gameScene->closeMapPop(); }});
    legs_.push_back({1, [this] { main_.gameScene->openLogPop(); }});
    legs_.push_back({2, [this] { main_.gameScene->closeLogPop(); }});
    addRest();
    framed_ = host.framed.connect([this](const auto& frame) { onFrame(frame); });
    // A tap is part of its frame's work.
    tapping_ = platform_.timers.every(1, [this] {
        if (player_) player_->play();
    });
    nextLeg();
}

// As a player who has reached his first ending sees it, tapping past the opening movie: the menu and the
// prompts that it opens all at once.
void Tour::showTitle() {
    main_.gameStartFlg = 1;
    main_.endClearFlg[0] = main_.stillClearFlg[0] = 1;
    main_.dataReleaseFlg = main_.reviewAnke = main_.firstEndPopFlg = 0;
    main_.moveScene(Main::SCENE_TITLE);
    skip_ = platform_.timers.after(kMovieMs, [this] {
        platform_.stage.dispatch({platform::Pointer::Press, platform::kStageRect.centre()});
    });
}

void Tour::addRest() {
    // Over the time that really passed, which a timer may overrun.
    const auto start = [this] { restCpu_ = cpuSeconds(), restWall_ = wallSeconds(); };
    const auto percent = [this] { return (cpuSeconds() - restCpu_) / (wallSeconds() - restWall_) * 100; };
    legs_.push_back({kRestSeconds, [=, this] { resting_ = true, start(); }});
    legs_.push_back({0.5, [=, this] { idleCpu_ = percent(), platform_.deactivated.emit(); }});
    legs_.push_back({kRestSeconds, start});
    legs_.push_back({0, [=, this] { pausedCpu_ = percent(), platform_.quit(); }});
}

void Tour::nextLeg() {
    if (legs_.empty()) return;
    const Leg leg = std::move(legs_.front());
    legs_.pop_front();
    player_.reset();
    atTitle_ = leg.title;
    if (leg.taps) player_.emplace(main_, autoplay::Plan()).pace = kFramesPerTap;
    leg.begin();
    legEnd_ = platform_.timers.after(static_cast<int>(leg.seconds * 1000), [this] { nextLeg(); });
}

void Tour::onFrame(const platform::DesktopHost::FrameReport& frame) {
    // Until something is drawn the time belongs to the launch.
    if (resting_ || (workMs_.empty() && !frame.drawn)) return;
    if (frame.late && !workMs_.empty()) {
        ++lateFrames_;
        std::cerr << "late at " << platform_.clock.millis() << " ms in section " << main_.sectionNo << ", "
                  << autoplay::Player(main_, autoplay::Plan()).view() << ": "
                  << (frame.drawn ? std::to_string(frame.workMs) + " ms of work" : "waiting for art") << '\n';
    }
    workMs_.push_back(frame.workMs);
    if (atTitle_ && !main_.sceneChanger.loadingMC()) titleMs_ = std::max(titleMs_, frame.workMs);
}

void Tour::playFrom(int sectionNo) {
    main_.chapterNo = SectionPro::getChapterNo(sectionNo);
    main_.sectionNo = sectionNo;
    main_.sequenceNo = 0;
    main_.gameStartFlg = main_.startPopFlg = 1;
    main_.savePlayData(0);
    // A frame later, for a player's way into a section saves nothing before it.
    sceneChange_ = platform_.timers.after(1, [this] { main_.moveScene(Main::SCENE_GAME); });
}

// As if every section had been played, for the fullest map and the longest backlog.
void Tour::fillHistory() {
    int step = 0;
    for (int sectionNo = 0; sectionNo < SectionPro::SECTION_NUM; ++sectionNo) {
        if (!SectionPro::hasSection(sectionNo)) continue;
        main_.secInFlgArray[sectionNo] = 1;
        main_.sequenceArray[main_.sequenceNo = step++] = sectionNo;
    }
}

void Tour::report() {
    workMs_.erase(workMs_.begin());
    std::ranges::sort(workMs_);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    print("frames", workMs_.size());
    print("frame_ms_median", workMs_.at(workMs_.size() / 2));
    print("frame_ms_p99", workMs_.at(workMs_.size() * 99 / 100));
    print("frame_ms_max", workMs_.back());
    print("late_frames", lateFrames_);
    print("title_frame_ms_max", titleMs_);
    print("idle_cpu_percent", idleCpu_);
    print("deactivated_cpu_percent", pausedCpu_);
    print("peak_rss_mib", usage.ru_maxrss / 1024.0);
}

} // namespace bench
