#pragma once

#include "app/Scene.h"
#include "engine/scene/ATChain.h"
#include "engine/scene/CardFlow.h"
#include "engine/scene/ChoiceFlow.h"
#include "engine/scene/MenuFlow.h"
#include "engine/scene/PhoneControl.h"
#include "engine/scene/SceneDialogs.h"
#include "engine/scene/StoryScreen.h"
#include "engine/scene/StoryStepper.h"
#include "engine/scene/StoryTimers.h"

namespace engine {

// The story screen, for normal play or for the replay of an ending. This class is its life cycle, its frame
// loop and its input. Each of its other jobs is a base class in scene/, so that sections and dialogs reach
// them all through the one scene that they know.
class GameScene : public app::Scene,
                  public SceneDialogs, // owns the dialogs
                  public StoryScreen,  // the picture, the dialogue window, the top bar, the fade
                  public PhoneControl, // the phone
                  public StoryTimers,  // waits, zoom, shake
                  public StoryStepper, // from page to page and section to section; save points
                  public ChoiceFlow,   // questions, turning points, gauges, items
                  public ATChain,      // timed questions and their cards
                  public MenuFlow,     // menu, backlog, settings, maps
                  public CardFlow {    // the cards that open and close days and endings
public:
    static constexpr int PLAYMODE_DEFAULT = 0;
    static constexpr int PLAYMODE_REPLAY = 1;

    explicit GameScene(app::Main& main, int playMode = PLAYMODE_DEFAULT);

    bool _init() override;
    void _start() override;
    void startAd() override;
    void stopAd() override;
    void _remove() override;

    bool replaying() const { return playMode == PLAYMODE_REPLAY; }

    app::Main& main;
    const int playMode;

private:
    void enterReplay();
    void leaveReplay();
    void stackChildren();
    void listenForInput();
    void loadFirstSection();
    void play_loop();
    bool takesTaps() const;
    void _tap_field();
    void onTap(std::string_view path, std::function<void()> action);

    int initCnt = 0;
    std::vector<platform::Connection> listeners_;
};

} // namespace engine
