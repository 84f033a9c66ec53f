/*
 * Builds the parts that live for the whole run, starts the first scene, and passes requests from
 * the rest of the game on to the services. Members are initialised in the order of their
 * declaration, so the sound master and the services find `platform` and the saved game ready. Each
 * press on the stage is recorded, and `isTap` measures later events against it.
 */
#include "app/Main.h"

#include "app/SaveAlert.h"
#include "app/common/MyUtil.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "services/Services.h"

namespace app {
namespace {

constexpr double kTapDistance = 30;
constexpr int kTapMillis = 500;

} // namespace

// `LifeCycle::resume` sets the platform to FRAME_RATE, so the two constants have to agree.
static_assert(Main::FRAME_RATE == platform::kFrameRate);

Main::Main(platform::Platform& host, SceneFactory scenes)
    : ScreenFit(host.device.facts),
      SavedGame(host.files, appPrefix),
      Clip(host.stage),
      platform(publish(host)),
      sceneChanger(*this, std::move(scenes)),
      soundMaster(host.audio, chudanFlg, so_main),
      services(std::make_unique<services::Services>(*this)),
      ad_fotter(services->ad_fotter),
      ad_450_375(services->ad_450_375),
      ad_300_250(services->ad_300_250) {
    press_ = stage().root().listen(platform::Pointer::Press, [this](const auto& event) { _tapDown(event); });
    if (displaynHeight >= kMaxDisplayHeight) blackBands_ = &add<Clip>(stage(), "app/BlackBands");
    moveScene(SCENE_FICTION, true); // There is nothing to fade from.
    if (stores.alertRaised()) add<SaveAlert>(stage(), stores);
}

Main::~Main() {
    // A Main built later may have taken the pointer over, and must keep it.
    if (instance_ == this) instance_ = nullptr;
}

// Called from the initialiser of `platform`, the first member declared, so `instance_` is set
// before the later members are constructed.
platform::Platform& Main::publish(platform::Platform& host) {
    instance_ = this;
    return host;
}

void Main::_tapDown(const platform::PointerEvent& event) {
    downPosition_ = event.position;
    downTimer = platform.clock.millis();
}

// Both limits are inclusive: a press at 1000 ms can still complete a tap at 1500 ms, but not at
// 1501.
bool Main::isTap(const platform::PointerEvent& event) const {
    return MyUtil::_absXY(downPosition_, event.position) <= kTapDistance &&
           platform.clock.millis() - downTimer <= kTapMillis;
}

void Main::blackObiDisplay() {
    if (blackBands_) raise(*blackBands_);
}

void Main::delAllGameData() {
    SavedGame::delAllGameData();
    soundMaster.applyMuteSettings();
}

bool Main::sinsaCheck() {
    return services->sinsaCheck();
}

void Main::openAppWall() {
    services->openAppWall();
}

void Main::_review() {
    services->openReviewPage();
}

void Main::_line(const std::string& message) {
    services->openLinePage(message);
}

void Main::openTw(const std::string& text, bool withStill) {
    services->share(text, withStill);
}

} // namespace app
