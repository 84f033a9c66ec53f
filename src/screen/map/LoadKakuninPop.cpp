/*
 * Holds the section to jump to and the tick until a button settles them. _set belongs before each
 * opening, as it names the section and clears a tick left from last time. The tick is saved only
 * on a yes; a no leaves the stored option alone.
 */
#include "screen/map/LoadKakuninPop.h"

#include "app/Main.h"
#include "screen/map/MapPop.h"

namespace screen {

LoadKakuninPop::LoadKakuninPop(app::Main& main, MapPop& map)
    : PopUp(main, "screen/map/LoadKakuninPop", 0.5, 0.5), map_(map) {}

void LoadKakuninPop::_init() {
    const auto onButton = [this](std::string_view name, Action action) {
        onPress(name, [this, action = std::move(action)] {
            playSound(sound::SeRegister::SE_CLICK);
            action();
        });
    };
    onButton("yes_btn", [this] {
        map_.idouSection(sectionNo_);
        main.saveLoadOptionNG(ticked_);
    });
    onButton("no_btn", [this] { map_.closeLoadKakuninPop(); });
    onButton("checkBox_mc", [this] { tick(!ticked_); });
}

void LoadKakuninPop::_set(int sectionNo) {
    sectionNo_ = sectionNo;
    tick(false);
}

void LoadKakuninPop::tick(bool ticked) {
    ticked_ = ticked;
    clip("checkBox_mc").gotoAndStop(ticked ? 2 : 1);
}

} // namespace screen
