/*
 * Ties the platform's activation signals to the game's pause and resume. Leaving the front
 * silences sound and ads, sets the frame rate to 0 and notes the time; coming back undoes this, or
 * goes to the title after a long absence. `chudanFlg` in Main is the shared state that makes a
 * repeated call return at once. Listener priorities set the stores' phase around these steps.
 */
#include "app/LifeCycle.h"

#include "app/Main.h"
#include "platform/Platform.h"
#include "platform/audio/AudioOut.h"
#include "platform/device/Device.h"
#include "services/Services.h"

namespace app {
namespace {

constexpr double kLongAbsenceSeconds = 15 * 60;
constexpr const char* kPauseTimeKey = "lastAppData";

// The stores' listeners enclose all others.
constexpr int kFirst = 999999;
constexpr int kEarly = 99;
constexpr int kLast = -999999;

} // namespace

LifeCycle::LifeCycle(Main& main) : main_(main) {
    platform::Platform& platform = main.platform;
    followWithStores();
    listeners_.push_back(platform.deactivated.connect([this] { pause(); }));
    listeners_.push_back(platform.activated.connect([this] { resume(); }));
    listeners_.push_back(platform.exiting.connect([&platform] { platform.quit(); }));
    setPhoneSwitches(true);
}

void LifeCycle::pause() {
    // A second pause, such as `_chudan` followed by the app leaving the front, must not overwrite
    // the time of the first.
    if (main_.chudanFlg) return;
    main_.chudanFlg = true;
    main_.services->ad_chudan_all();
    main_.soundMaster.chudanBGM();
    main_.soundMaster.chudanSEAll();
    main_.platform.audio.stopAll();
    main_.platform.setFrameRate(0);
    main_.so_main.data.set(kPauseTimeKey, nowSeconds());
    setPhoneSwitches(false);
}

void LifeCycle::resume() {
    // While a video runs the pause stays in force, so a later call has to end it.
    if (!main_.chudanFlg || main_.services->isVideoRunning()) return;
    main_.chudanFlg = false;
    setPhoneSwitches(true);
    main_.platform.setFrameRate(Main::FRAME_RATE);
    main_.stores.writeTogether([this] {
        main_.bgmMaster.soundSet();
        main_.seMaster.soundSet();
    });

    if (wasLongAbsence()) {
        main_.services->restartInterstitialClock();
        main_.bgmMaster.setMainSound(0); // Through the facade, or it would ignore the title's request.
        main_.soundMaster.stopBGM();
        main_.seMaster.stopAllSound();
        main_.services->closeOverlays();
        main_.moveScene(Main::SCENE_TITLE, true);
    } else {
        main_.bgmMaster.soundRestart();
        main_.seMaster.soundRestart();
        main_.services->ad_active_all();
    }
}

void LifeCycle::followWithStores() {
    using Phase = StoreTable::Phase;
    platform::Platform& platform = main_.platform;
    StoreTable& stores = main_.stores;
    const auto enter = [&stores](Phase phase) { return [&stores, phase] { stores.activationFlg = phase; }; };
    // A flush picks the secondary copy while kDeactivating and, unless the app is exiting, none
    // once kInactive, so `pause` has to run between the two.
    listeners_.push_back(platform.deactivated.connect(enter(Phase::kDeactivating), kFirst));
    listeners_.push_back(platform.deactivated.connect(enter(Phase::kInactive), kLast));
    // Ahead of `resume`, so that a flush made while resuming goes to the primary copy.
    listeners_.push_back(platform.activated.connect(enter(Phase::kActive), kEarly));
    listeners_.push_back(platform.exiting.connect([&stores] { stores.exitFlg = true; }, kFirst));
}

void LifeCycle::setPhoneSwitches(bool inFront) {
    platform::Device& device = main_.platform.device;
    if (!device.facts.isIos()) return;
    device.keepAwake = inFront;
    if (inFront) device.ambientAudio = true;
}

bool LifeCycle::wasLongAbsence() const {
    const double pausedAt = main_.so_main.data.get(kPauseTimeKey).toNumber();
    // With a limit of 900 seconds, a pause at 1000 counts as long from 1900 on. A time of 0 means
    // that no pause was recorded.
    return pausedAt != 0 && nowSeconds() - pausedAt >= kLongAbsenceSeconds;
}

double LifeCycle::nowSeconds() const {
    return static_cast<double>(main_.platform.clock.epochMillis() / 1000);
}

} // namespace app
