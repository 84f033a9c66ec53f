/*
 * Builds the title's dialogs and routes most openings and closings through three helpers, which
 * pair the dialog's own method with a sound. Closing certain prompts also sets a flag in main and
 * saves it. buildDialogs has to come before any opening or closing, because the dialog pointers
 * are null until then.
 */
#include "title/TitleDialogs.h"

#include "app/Main.h"
#include "dialogs/SettingPop.h"
#include "screen/map/MapHelpPop.h"
#include "screen/map/MapPop.h"
#include "sound/SeRegister.h"
#include "title/TitleScene.h"
#include "title/collection/DataPop.h"
#include "title/collection/StillPop.h"
#include "title/prompts/DataReleasePop.h"
#include "title/prompts/ResetPops.h"
#include "title/prompts/ReviewPops.h"
#include "title/prompts/Tuto3Pop.h"

namespace title {

using sound::SeRegister;

// Builds no dialogs yet: each takes a TitleScene, so the constructor of that class calls
// buildDialogs.
TitleDialogs::TitleDialogs(app::Main& main) : Scene(main.stage(), "title/TitleScene"), main(main) {}

// Returns the concrete type, so that data_pop, still_pop and map_pop keep their own methods, while
// popUpList holds the same object as a plain PopUp.
template <typename Dialog>
Dialog* TitleDialogs::build(TitleScene& scene) {
    Dialog* dialog = &add<Dialog>(main, scene);
    popUpList.push_back(dialog);
    return dialog;
}

// The order of these calls is the order of popUpList, so reset_pop, built after setting_pop,
// counts as lying in front of it.
void TitleDialogs::buildDialogs(TitleScene& scene) {
    data_pop = build<DataPop>(scene);
    still_pop = build<StillPop>(scene);
    map_pop = build<screen::MapPop>(scene);
    mapHelp_pop = build<screen::MapHelpPop>(scene);
    setting_pop = build<dialogs::SettingPop>(scene);
    reset_pop = build<ResetPop>(scene);
    resetKakunin_pop = build<ResetKakuninPop>(scene);
    resetKakunin2_pop = build<ResetKakunin2Pop>(scene);
    dataRelease_pop = build<DataReleasePop>(scene);
    endReview_pop = build<EndReviewPop>(scene);
    endReview2_pop = build<EndReview2Pop>(scene);
    endReview3_pop = build<EndReview3Pop>(scene);
    review_pop = build<ReviewPop>(scene);
    tuto_pop3 = build<Tuto3Pop>(scene);
}

void TitleDialogs::openDataPop() {
    open(data_pop);
}

void TitleDialogs::closeDataPop() {
    close(data_pop);
}

void TitleDialogs::openStillPop(int stillNo) {
    still_pop->_set(stillNo);
    open(still_pop);
}

void TitleDialogs::closeStillPop() {
    close(still_pop);
}

void TitleDialogs::openMapPop() {
    // Progress is handed over at each opening, as the dialog is built only once per title.
    map_pop->_set(main.chapterNo, main.secInFlgArray, main.sequenceArray, main.sequenceNo);
    open(map_pop);
}

void TitleDialogs::closeMapPop() {
    close(map_pop);
}

// Calls _close directly, so no closing sound is played here or in the next two methods.
void TitleDialogs::closeResetPop() {
    reset_pop->_close();
}

void TitleDialogs::closeResetKakuninPop() {
    resetKakunin_pop->_close();
}

void TitleDialogs::closeResetKakunin2Pop() {
    resetKakunin2_pop->_close();
}

void TitleDialogs::closeDataReleasePop() {
    close(dataRelease_pop);
    // Set on closing rather than opening, so a prompt that was never closed is still due.
    main.dataReleaseFlg = 1;
    main.saveDataReleaseFlg();
}

void TitleDialogs::openTuto3Pop() {
    tuto_pop3->_open();
}

void TitleDialogs::closeTuto3Pop() {
    close(tuto_pop3);
    // openEndingPrompts tests this flag and leaves the dialog shut once it is set.
    main.firstEndPopFlg = 1;
    main.saveFirstEndPopFlg();
}

void TitleDialogs::open(dialogs::PopUp* dialog) {
    dialog->_open();
    main.seMaster.playSound(SeRegister::SE_POP_OPEN);
}

void TitleDialogs::close(dialogs::PopUp* dialog) {
    dialog->_close();
    main.seMaster.playSound(SeRegister::SE_POP_CLOSE);
}

void TitleDialogs::warn(dialogs::PopUp* dialog) {
    main.seMaster.playSound(SeRegister::SE_WARNING);
    dialog->_open();
}

} // namespace title
