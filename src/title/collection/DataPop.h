#pragma once

#include "dialogs/PopUp.h"
#include "title/collection/DataBoard1.h"
#include "title/collection/DataBoard2.h"

namespace title {

// The collection: the stills on its first tab and the endings on its second. Closing it restarts the title.
class DataPop : public dialogs::PopUp {
public:
    DataPop(app::Main& main, TitleScene& scene);

    void _init() override;
    void _open() override;
    // Lays it out where it is parked, so that its thumbnails are rendered before it opens.
    void prepare();

private:
    void showTab(int number);

    TitleScene& scene;
    DataBoard1 data_board1;
    DataBoard2 data_board2;
    int tabNo = 1;
};

} // namespace title
