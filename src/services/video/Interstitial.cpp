/*
 * Runs the break as a small state machine driven by frames. interLoadPlay checks the conditions,
 * puts up the overlay and connects cm_loop, which moves through the phases until release drops the
 * connection. That connection is also what isPlaying reports. The play time is carried across runs
 * in the saved data under kPlayTimeKey.
 */
#include "services/video/Interstitial.h"

#include "app/Main.h"
#include "platform/Platform.h"
#include "services/video/VideoRewardsPlus.h"

namespace services {
namespace {

constexpr const char* kPlayTimeKey = "interTimeNum";
constexpr int kWaitFrames = 24;

} // namespace

Interstitial::Interstitial(app::Main& main, VideoRewardsPlus& videoRewards)
    : main_(main),
      videoRewards_(videoRewards),
      interTimeNum(std::max(0.0, main.so_eizoku.data.get(kPlayTimeKey).toNumber())),
      kidouTime(main.platform.clock.epochMillis()) {}

void Interstitial::interLoadPlay() {
    if (!checkInterConditions()) return;
    interLoadMC = &main_.add<platform::Clip>(main_.stage(), "services/InterLoadMC");
    // The overlay is captured by value, so its own cue removes it even if a later break has
    // replaced interLoadMC.
    interLoadMC->onCue("left", [this, overlay = interLoadMC] { main_.removeChild(*overlay); });
    interLoadMC->gotoAndPlay("FRAME_IN");
    cmStat = Phase::Arriving;
    cmCnt = 0;
    step_ = main_.stage().onFrame([this] { cm_loop(); });
}

bool Interstitial::checkInterConditions() {
    // Without a ready and due ad the play time is not counted yet; kidouTime stays put, so the
    // next count covers the gap.
    if (!videoRewards_.isAdAvailable_Inter() || !videoRewards_.isAdTiming_Inter()) return false;
    addPlayTime();
    return interTimeNum >= main_.MINASI_HAMARI || hasTwoEndings();
}

void Interstitial::addPlayTime() {
    const std::int64_t now = main_.platform.clock.epochMillis();
    interTimeNum += std::max<std::int64_t>(now - kidouTime, 0); // The calendar may have been set back.
    kidouTime = now;
    main_.so_eizoku.data.set(kPlayTimeKey, interTimeNum);
    main_.so_eizoku.flush();
}

bool Interstitial::hasTwoEndings() {
    const auto reached = [](const auto& marks) { return marks.size() - std::ranges::count(marks, 0); };
    // Marks other than 0 count as reached: {1, 0, 2} gives 2, and one ending from either list also
    // makes two.
    _joken = _joken || reached(main_.endClearFlg) + reached(main_.badEndClearFlg) >= 2;
    return _joken;
}

// No frames come while a video plays, so the second wait begins after it.
void Interstitial::cm_loop() {
    if (main_.chudanFlg) return;
    if (cmStat == Phase::Arriving) {
        if (interLoadMC->playing()) return;
        interLoadMC->gotoAndStop("FRAME_HOLD");
        cmStat = Phase::BeforeVideo;
    }
    // The frame that ends the arrival falls through and counts as the first, so the video is asked
    // for 23 frames later.
    if (++cmCnt < kWaitFrames) return;
    cmCnt = 0;
    if (cmStat == Phase::AfterVideo) return release();
    cmStat = Phase::AfterVideo;
    videoRewards_.sceneChangeInterDisp();
}

// The loading clip beneath holds on until the scene has started.
void Interstitial::release() {
    interLoadMC->gotoAndPlay("FRAME_OUT");
    step_.reset();
}

} // namespace services
