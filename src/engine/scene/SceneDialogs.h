#pragma once

#include <vector>

#include "engine/scene/ScenePart.h"

namespace dialogs {
class ATClearPop;
class ATFailPop;
class ATStartPop;
class ATTimeoutPop;
class ContinuePop;
class DayStartPop;
class EndingPop;
class FakeLoadPop;
class GaugeEffPop;
class GaugePop;
class HappyEndPop;
class ItemGetPop;
class ItemPop;
class LimitQPop;
class LogPop;
class MenuPop;
class PopUp;
class SelectPop;
class SettingPop;
class StartPop;
class TPPop;
class TitleBackPop;
class Tuto1Pop;
class Tuto2Pop;
} // namespace dialogs

namespace screen {
class Map2Pop;
class MapHelpPop;
class MapPop;
} // namespace screen

namespace engine {

// The dialogs of the story screen, which are children of the scene for all its life, and what can be asked
// about them together.
class SceneDialogs : ScenePart {
public:
    using ScenePart::ScenePart;

    // Whether one is opening or open.
    bool isActiveAnyPopUp() const;
    // Whether one holds the story still: its waits, its shaking and its typing.
    bool isPopUpPause() const;
    // Whether one needs the room of the top bar.
    bool isInfoBarCovered() const;
    // Whether one is up, or closing before it has told the scene all it had to.
    bool holdsTheStory() const;

    std::vector<dialogs::PopUp*> popUpList; // In the order in which they were built.

    // Built with the scene.
    dialogs::ItemPop* item_pop = nullptr;
    dialogs::ItemGetPop* itemGet_pop = nullptr;
    dialogs::TPPop* tp_pop = nullptr;
    dialogs::LimitQPop* limitQ_pop = nullptr;
    dialogs::SelectPop* select_pop = nullptr;
    dialogs::GaugePop* gauge_pop = nullptr;
    dialogs::MenuPop* menu_pop = nullptr;
    screen::MapPop* map_pop = nullptr;
    screen::MapHelpPop* mapHelp_pop = nullptr;
    dialogs::TitleBackPop* titleBack_pop = nullptr;
    dialogs::LogPop* log_pop = nullptr;
    dialogs::SettingPop* setting_pop = nullptr;
    dialogs::FakeLoadPop* fakeLoad_pop = nullptr;
    screen::Map2Pop* map2_pop = nullptr;

    // Null until their first use.
    dialogs::ATStartPop* atStart_pop = nullptr;
    dialogs::ATFailPop* atFail_pop = nullptr;
    dialogs::ATClearPop* atClear_pop = nullptr;
    dialogs::ATTimeoutPop* atTimeout_pop = nullptr;
    dialogs::HappyEndPop* happyEnd_pop = nullptr;
    dialogs::EndingPop* ending_pop = nullptr;
    dialogs::GaugeEffPop* gaugeEff_pop = nullptr;
    dialogs::ContinuePop* continue_pop = nullptr;
    dialogs::DayStartPop* dayStart_pop = nullptr;
    dialogs::StartPop* start_pop = nullptr;
    dialogs::Tuto1Pop* tuto1_pop = nullptr;
    dialogs::Tuto2Pop* tuto2_pop = nullptr;

    // The dialog in one of those fields, which is built, on top of everything, if this is its first use.
    template <typename Dialog>
    Dialog& built(Dialog*& field);
    // Opens or closes it with the sound of a menu. A dialog that is not active stays as it is, and false is
    // the answer.
    void popOpen(dialogs::PopUp& dialog);
    bool popClose(dialogs::PopUp& dialog);
    // False for one that is not built yet.
    static bool isActive(const dialogs::PopUp* dialog);

protected:
    void buildDialogs();
    void initDialogs();
    void stepDialogs();
    void removeDialogs();

private:
    template <typename Dialog>
    void build(Dialog*& field);
};

} // namespace engine
