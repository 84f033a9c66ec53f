/*
 * Builds the story screen's dialogs, steps them and answers questions about them as a group.
 * buildDialogs makes the first set with the scene, initDialogs sets it up, and built makes each of
 * the others when it is first asked for. Each one enters popUpList, which the stepping, the
 * removal and the general questions run over. Questions about chosen dialogs use the fields
 * instead, some of which may still be null.
 */
#include "engine/scene/SceneDialogs.h"

#include <algorithm>

#include "dialogs/ATClearPop.h"
#include "dialogs/ATFailPop.h"
#include "dialogs/ATStartPop.h"
#include "dialogs/ATTimeoutPop.h"
#include "dialogs/ContinuePop.h"
#include "dialogs/DayStartPop.h"
#include "dialogs/EndingPop.h"
#include "dialogs/FakeLoadPop.h"
#include "dialogs/GaugeEffPop.h"
#include "dialogs/GaugePop.h"
#include "dialogs/HappyEndPop.h"
#include "dialogs/ItemGetPop.h"
#include "dialogs/ItemPop.h"
#include "dialogs/LimitQPop.h"
#include "dialogs/LogPop.h"
#include "dialogs/MenuPop.h"
#include "dialogs/SelectPop.h"
#include "dialogs/SettingPop.h"
#include "dialogs/StartPop.h"
#include "dialogs/TPPop.h"
#include "dialogs/TitleBackPop.h"
#include "dialogs/Tuto1Pop.h"
#include "dialogs/Tuto2Pop.h"
#include "engine/GameScene.h"
#include "screen/map/Map2Pop.h"
#include "screen/map/MapHelpPop.h"
#include "screen/map/MapPop.h"
#include "sound/SeRegister.h"

namespace engine {
namespace {

bool anyActive(std::initializer_list<const dialogs::PopUp*> popUps) {
    return std::ranges::any_of(popUps, SceneDialogs::isActive);
}

} // namespace

// The scene holds the dialog itself; the field and popUpList only point to it, so nothing here
// deletes it.
template <typename Dialog>
void SceneDialogs::build(Dialog*& field) {
    field = &scene_.add<Dialog>(main_, scene_);
    popUpList.push_back(field);
}

template <typename Dialog>
Dialog& SceneDialogs::built(Dialog*& field) {
    // The null field marks the first use. Such a dialog comes too late for initDialogs, so it gets
    // its _init here, once; later calls return the same object.
    if (!field) {
        build(field);
        field->_init();
    }
    return *field;
}

// The template's body is in this source file, so other files can only link against the types
// listed here. A new dialog that is built on first use needs its own line.
template dialogs::ATStartPop& SceneDialogs::built(dialogs::ATStartPop*&);
template dialogs::ATFailPop& SceneDialogs::built(dialogs::ATFailPop*&);
template dialogs::ATClearPop& SceneDialogs::built(dialogs::ATClearPop*&);
template dialogs::ATTimeoutPop& SceneDialogs::built(dialogs::ATTimeoutPop*&);
template dialogs::HappyEndPop& SceneDialogs::built(dialogs::HappyEndPop*&);
template dialogs::EndingPop& SceneDialogs::built(dialogs::EndingPop*&);
template dialogs::GaugeEffPop& SceneDialogs::built(dialogs::GaugeEffPop*&);
template dialogs::ContinuePop& SceneDialogs::built(dialogs::ContinuePop*&);
template dialogs::DayStartPop& SceneDialogs::built(dialogs::DayStartPop*&);
template dialogs::StartPop& SceneDialogs::built(dialogs::StartPop*&);
template dialogs::Tuto1Pop& SceneDialogs::built(dialogs::Tuto1Pop*&);
template dialogs::Tuto2Pop& SceneDialogs::built(dialogs::Tuto2Pop*&);

void SceneDialogs::buildDialogs() {
    build(item_pop);
    build(itemGet_pop);
    build(tp_pop);
    build(limitQ_pop);
    build(select_pop);
    build(gauge_pop);
    build(menu_pop);
    build(map_pop);
    build(mapHelp_pop);
    build(titleBack_pop);
    build(log_pop);
    build(setting_pop);
    build(fakeLoad_pop);
    build(map2_pop);
}

void SceneDialogs::initDialogs() {
    for (dialogs::PopUp* dialog : popUpList) dialog->_init();
}

// Building a dialog appends to popUpList and may move its storage, which would invalidate the
// iterators of a range loop. As size is read again each round, a dialog built during the pass is
// also stepped in it.
void SceneDialogs::stepDialogs() {
    // By index, because the step of one dialog may build another.
    for (std::size_t i = 0; i < popUpList.size(); ++i) popUpList[i]->play_loop();
}

void SceneDialogs::removeDialogs() {
    for (dialogs::PopUp* dialog : popUpList) dialog->_remove();
    popUpList.clear();
}

void SceneDialogs::popOpen(dialogs::PopUp& dialog) {
    dialog._open();
    playSound(sound::SeRegister::SE_POP_OPEN);
}

bool SceneDialogs::popClose(dialogs::PopUp& dialog) {
    // The answer false also means that no sound was played, and closeToStory relies on it to leave
    // the top bar alone.
    if (!dialog._isActive()) return false;
    dialog._close();
    playSound(sound::SeRegister::SE_POP_CLOSE);
    return true;
}

bool SceneDialogs::isActive(const dialogs::PopUp* dialog) {
    return dialog && dialog->_isActive();
}

bool SceneDialogs::isActiveAnyPopUp() const {
    return std::ranges::any_of(popUpList, isActive);
}

bool SceneDialogs::holdsTheStory() const {
    return std::ranges::any_of(popUpList, &dialogs::PopUp::holdsTheStory);
}

bool SceneDialogs::isPopUpPause() const {
    // The progress map pauses the story only in normal play. When it lies over the bad end card it
    // does not count, so the scene is not paused on its account.
    return anyActive({item_pop, map_pop, menu_pop, log_pop, setting_pop, titleBack_pop}) ||
           (isActive(map2_pop) && !isActive(happyEnd_pop));
}

bool SceneDialogs::isInfoBarCovered() const {
    // Several of these are null until first used, and isActive counts those as not active.
    return anyActive({continue_pop, atStart_pop, atClear_pop, atFail_pop, atTimeout_pop, happyEnd_pop, tp_pop,
                      gauge_pop, menu_pop, log_pop, setting_pop, titleBack_pop, dayStart_pop, map_pop, map2_pop,
                      ending_pop});
}

} // namespace engine
