/*
 * Converts the lasting progress to and from the main store. The first record holds the history,
 * the unlocked items and a few fixed marks, while reading also covers the settings and one-time
 * marks that are saved later. `initFlg`, `opFlg` and `lastSectionNo` are written but not read back
 * here.
 */
#include "app/Progress.h"

#include "app/StoredValues.h"

namespace app {

void Progress::writeFirstRecord(platform::amf::Object& data) const {
    data.set("initFlg", 1);
    // These two belong to the format, though they never change.
    data.set("opFlg", 0);
    data.set("lastSectionNo", -1);
    data.set("gameStartFlg", gameStartFlg);
    data.set("sequenceNo", sequenceNo);
    data.set("sequenceArray", sequenceArray);
    data.set("stillClearFlg", stillClearFlg);
    data.set("badEndClearFlg", badEndClearFlg);
    data.set("endClearFlg", endClearFlg);
    data.set("endReviewPopFlg", endReviewPopFlg);
    data.set("secInFlgArray", secInFlgArray);
}

void Progress::readRecord(const platform::amf::Object& data) {
    // The limit of 274 keeps the step a valid index into the history.
    readNumber(data.get("sequenceNo"), sequenceNo, 0, SEQUENCE_NUM_MAX - 1);
    readNumbers(data.get("sequenceArray"), sequenceArray, -1, SECTION_NUM);
    // Being in range is not enough: a number that names no section becomes -1, the value of an
    // unused step.
    for (int& section : sequenceArray) {
        if (!engine::SectionPro::hasSection(section)) section = -1;
    }

    readNumbers(data.get("stillClearFlg"), stillClearFlg, 0, 1);
    readNumbers(data.get("badEndClearFlg"), badEndClearFlg, 0, 1);
    readNumbers(data.get("endClearFlg"), endClearFlg, 0, 1);
    readNumbers(data.get("endReviewPopFlg"), endReviewPopFlg, 0, 1);
    readNumbers(data.get("secInFlgArray"), secInFlgArray, 0, 1);

    // Apart from `gameStartFlg`, the keys from here on are not in the first record, so a store may
    // lack them.
    readNumber(data.get("textSpeed"), textSpeed, 0, 2);
    readNumber(data.get("loadOptionNGFlg"), loadOptionNGFlg, 0, 1);
    readNumber(data.get("tutoFlg"), tutoFlg, 0, 2);
    readNumber(data.get("itemTutoFlg"), itemTutoFlg, 0, 1);
    readNumber(data.get("startPopFlg"), startPopFlg, 0, 1);
    readNumber(data.get("firstEndPopFlg"), firstEndPopFlg, 0, 1);
    readNumber(data.get("dataReleaseFlg"), dataReleaseFlg, 0, 1);
    readNumber(data.get("gameStartFlg"), gameStartFlg, 0, 1);
    readNumber(data.get("reviewFlg"), reviewFlg, 0, 1);
    readNumber(data.get("reviewAnke"), reviewAnke, 0, 3);
}

} // namespace app
