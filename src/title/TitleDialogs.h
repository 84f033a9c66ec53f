/*
 * Gives the title scene one place from which its dialogs are opened and closed. Most methods go
 * through open and close, and the reset questions open through warn. The constructor is protected,
 * so the class serves only as a base, and the derived scene must call buildDialogs before it uses
 * a dialog.
 */
#pragma once

#include <vector>

#include "app/Scene.h"
#include "dialogs/DialogScene.h"

namespace app {
class Main;
}
namespace dialogs {
class PopUp;
}
namespace screen {
class MapPop;
}

namespace title {

class DataPop;
class StillPop;
class TitleScene;

// The part of the title that holds its dialogs, and opens and closes each with its sound and its saved mark.
class TitleDialogs : public app::Scene, public dialogs::DialogScene {
public:
    void openDataPop();
    void closeDataPop();
    // stillNo counts from 0.
    void openStillPop(int stillNo);
    void closeStillPop();

    void openMapPop();
    // Comes from DialogScene, so code that knows only that interface can call it, as with the
    // other overrides.
    void closeMapPop() override;
    void openMapHelpPop() override { open(mapHelp_pop); }
    void closeMapHelpPop() override { close(mapHelp_pop); }
    void openSettingPop() { open(setting_pop); }
    void closeSettingPop() override { close(setting_pop); }

    // This and the next two open with the warning sound instead of the usual one.
    void openResetPop() { warn(reset_pop); }
    void openResetKakuninPop() { warn(resetKakunin_pop); }
    void openResetKakunin2Pop() { warn(resetKakunin2_pop); }
    void closeResetPop();
    void closeResetKakuninPop();
    void closeResetKakunin2Pop();

    void openDataReleasePop() { open(dataRelease_pop); }
    void closeDataReleasePop();
    void openEndReviewPop() { open(endReview_pop); }
    void closeEndReviewPop() { close(endReview_pop); }
    void openEndReview2Pop() { open(endReview2_pop); }
    void closeEndReview2Pop() { close(endReview2_pop); }
    void openEndReview3Pop() { open(endReview3_pop); }
    void closeEndReview3Pop() { close(endReview3_pop); }
    void openReviewPop() { open(review_pop); }
    void closeReviewPop() { close(review_pop); }
    // Opens without a sound, whereas closing it plays one and saves a flag.
    void openTuto3Pop();
    void closeTuto3Pop();

    // Back to front.
    std::vector<dialogs::PopUp*> popUpList;
    // Null until buildDialogs has run. The first three keep their concrete types because the title
    // calls more on them than PopUp offers.
    DataPop* data_pop = nullptr;
    StillPop* still_pop = nullptr;
    screen::MapPop* map_pop = nullptr;
    dialogs::PopUp* mapHelp_pop = nullptr;
    dialogs::PopUp* setting_pop = nullptr;
    dialogs::PopUp* reset_pop = nullptr;
    dialogs::PopUp* resetKakunin_pop = nullptr;
    dialogs::PopUp* resetKakunin2_pop = nullptr;
    dialogs::PopUp* dataRelease_pop = nullptr;
    dialogs::PopUp* endReview_pop = nullptr;
    dialogs::PopUp* endReview2_pop = nullptr;
    dialogs::PopUp* endReview3_pop = nullptr;
    dialogs::PopUp* review_pop = nullptr;
    dialogs::PopUp* tuto_pop3 = nullptr;

protected:
    explicit TitleDialogs(app::Main& main);

    // To be called once: a second call would add another set of dialogs and append it to
    // popUpList.
    void buildDialogs(TitleScene& scene);

    app::Main& main;

private:
    // Defined in the source file, where buildDialogs is its only caller.
    template <typename Dialog>
    Dialog* build(TitleScene& scene);
    void open(dialogs::PopUp* dialog);
    void close(dialogs::PopUp* dialog);
    void warn(dialogs::PopUp* dialog);
};

} // namespace title
