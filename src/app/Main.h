#pragma once

#include "app/LifeCycle.h"
#include "app/Portal.h"
#include "app/SavedGame.h"
#include "app/SceneChanger.h"
#include "app/ScreenFit.h"
#include "engine/QuestionTable.h"
#include "platform/display/Clip.h"
#include "services/Ad.h"
#include "sound/BgmMaster.h"
#include "sound/SeMaster.h"
#include "sound/lib/SoundMaster.h"

namespace engine {
class GameScene;
}
namespace platform {
class Platform;
}
namespace services {
class Services;
}

namespace app {

// The application: the clip that holds the scenes, and the owner of all that lives for the whole run. Its
// bases bring the state that the rest of the game reads and writes: the saved game (play state, progress and
// stores), the screen fit and the portal's settings. Adding one to the stage launches the game.
class Main : public Portal, public ScreenFit, public SavedGame, public platform::Clip {
public:
    static constexpr const char* GAME_TITLE = "ミルフェリア";
    static constexpr int FRAME_RATE = 28;
    // The clips of the scenes that follow the disclaimer and of what they open, for the host to read ahead
    // before the rest.
    inline static const std::vector<std::string> FIRST_CLIPS{"app/", "title/", "screen/map/",
                                                             "dialogs/SettingPop", "screen/GameScene"};

    static constexpr int SCENE_NONE = -1;
    static constexpr int SCENE_TITLE = 0;
    static constexpr int SCENE_GAME = 1;
    static constexpr int SCENE_GAME2 = 2;   // The replay of an ending.
    static constexpr int SCENE_FICTION = 3; // The disclaimer.

    explicit Main(platform::Platform& host, SceneFactory scenes = createScene);
    ~Main() override;

    // Good from before the sound and the services are built; null while there is no Main.
    static Main* getInstance() { return instance_; }

    // Starts a scene change and returns at once. `kidouFlg` covers the screen without a fade.
    void moveScene(int sceneNo, bool kidouFlg = false) { sceneChanger.moveScene(sceneNo, kidouFlg); }
    // Whether the event is near enough to the last press, in place and in time, to complete a tap.
    bool isTap(const platform::PointerEvent& event) const;
    // Raises the black bands of a very tall screen above everything.
    void blackObiDisplay();

    // Pause and resume, as leaving the app and coming back do.
    void _chudan() { lifeCycle_.pause(); }
    void _active() { lifeCycle_.resume(); }

    // The mute settings go with the rest.
    void delAllGameData();

    // Whether layouts leave room for ads: true once the footer has loaded a page.
    bool sinsaCheck();
    // Suspends the banners and opens the wall of the maker's other apps.
    void openAppWall();
    // These open a page of the portal in the browser.
    void _review();
    void _line(const std::string& message);
    void openTw(const std::string& text, bool withStill = false);

    platform::Platform& platform;
    bool chudanFlg = false;                 // The app is paused.
    int playEndNo = 0;                      // The ending that the replay scene plays.
    engine::GameScene* gameScene = nullptr; // Only while the scene of normal play is live.
    engine::QuestionTable questionTable;
    SceneChanger sceneChanger;

    sound::SoundMaster soundMaster;
    sound::BgmMaster bgmMaster{soundMaster, so_main};
    sound::SeMaster seMaster{soundMaster, so_main};

    const std::unique_ptr<services::Services> services;
    services::Ad& ad_fotter;
    services::Ad& ad_450_375;
    services::Ad& ad_300_250;

private:
    platform::Platform& publish(platform::Platform& host);
    void _tapDown(const platform::PointerEvent& event);

    static inline Main* instance_ = nullptr;

    LifeCycle lifeCycle_{*this};
    platform::Clip* blackBands_ = nullptr;
    platform::Point downPosition_;
    std::int64_t downTimer = 0;
    platform::Connection press_;
};

} // namespace app
