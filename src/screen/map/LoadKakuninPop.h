#pragma once

#include "dialogs/PopUp.h"

namespace screen {

class MapPop;

// Asks before a jump on the chapter map, and offers not to ask again.
class LoadKakuninPop : public dialogs::PopUp {
public:
    LoadKakuninPop(app::Main& main, MapPop& map);

    void _init() override;
    void _set(int sectionNo);

private:
    void tick(bool ticked);

    MapPop& map_;
    int sectionNo_ = 0;
    bool ticked_ = false;
};

} // namespace screen
