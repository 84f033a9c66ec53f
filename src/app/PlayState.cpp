/*
 * Keeps the story state within its bounds and converts it to and from a section's snapshot.
 * `writeSnapshot` and `readSnapshot` mirror each other key for key, so a change to one needs the
 * same change in the other. Reading trusts nothing in the data: numbers are given ranges, the
 * chapter is checked against the section, and read marks are cut to the length of their thread.
 */
#include "app/PlayState.h"

#include <algorithm>
#include <climits>

#include "app/StoredValues.h"
#include "engine/SectionPro.h"

namespace app {
namespace {

using platform::amf::List;
using platform::amf::Object;
using Thread = std::vector<engine::TalkData>;

// A thread is stored as three parallel lists, whose keys end in the woman's character number.
struct ThreadKeys {
    explicit ThreadKeys(int charaNo)
        : texts("td_MsgArray" + std::to_string(charaNo)),
          senders("td_ChNoArray" + std::to_string(charaNo)),
          seen("td_kidokuFlgArray" + std::to_string(charaNo)) {}

    std::string texts;
    std::string senders;
    std::string seen;
};

void writeThread(const Thread& thread, int charaNo, Object& data) {
    List texts, senders, seen;
    for (const engine::TalkData& message : thread) {
        texts.emplace_back(message.getMsg());
        senders.emplace_back(message.getCharaNo());
        seen.emplace_back(message.isCharaKidoku() ? 1 : 0);
    }
    const ThreadKeys keys(charaNo);
    data.set(keys.texts, std::move(texts));
    data.set(keys.senders, std::move(senders));
    data.set(keys.seen, std::move(seen));
}

// The lists may differ in length, so the shortest decides: 5 texts, 5 senders and 4 marks give 4
// messages. A sender outside 0 to 2 is moved to the nearer end, and only a mark of exactly 1
// counts as seen.
Thread readThread(const Object& data, int charaNo) {
    const ThreadKeys keys(charaNo);
    const std::vector<std::string> texts = data.get(keys.texts).toStrings();
    const std::vector<int> senders = data.get(keys.senders).toInts();
    const std::vector<int> seen = data.get(keys.seen).toInts();
    Thread thread;
    for (std::size_t i = 0; i < std::min({texts.size(), senders.size(), seen.size()}); ++i) {
        thread.emplace_back(std::clamp(senders[i], 0, PlayState::CHARA_NUM), texts[i], seen[i] == 1);
    }
    return thread;
}

} // namespace

// The check also guards the array index. A gauge at 50 that gains 60 stops at 100.
void PlayState::addCharaP(int charaNo, int points) {
    if (charaNo != CHARA_NO_KANO && charaNo != CHARA_NO_GAL) return;
    int& gauge = gaugePoint[charaNo - 1];
    gauge = std::clamp(gauge + points, GAUGE_MIN, GAUGE_MAX);
}

// A 0 from a snapshot becomes 1, so at least one gauge is shown.
void PlayState::changeGaugeMode(int mode) {
    gaugeModeStat = std::clamp(mode, 1, CHARA_NUM);
}

void PlayState::changeSmaphoMode(int mode) {
    smaphoModeStat = std::clamp(mode, 1, CHARA_NUM);
}

void PlayState::writeSnapshot(Object& data) const {
    data.set("chapterNo", chapterNo);
    data.set("sectionNo", sectionNo);
    data.set("gaugePoint", gaugePoint);
    data.set("gaugeAddPoint", gaugeAddPoint);
    writeThread(talkDataArray1, CHARA_NO_KANO, data);
    writeThread(talkDataArray2, CHARA_NO_GAL, data);
    data.set("kidokuMemory", kidokuMemory);
    data.set("smaphoModeStat", smaphoModeStat);
    data.set("gaugeModeStat", gaugeModeStat);
}

// The reset comes first, so that nothing of the state before the rollback survives.
void PlayState::readSnapshot(const Object& data) {
    *this = {};
    readNumber(data.get("chapterNo"), chapterNo, 0, engine::SectionPro::CHAPTER_NUM - 1);
    readNumber(data.get("sectionNo"), sectionNo, -1, engine::SectionPro::SECTION_NUM - 1);
    // The history leads to the section, so where the two disagree its chapter is the one to trust: another
    // chapter's questions may have no answers for it.
    if (const int chapter = engine::SectionPro::getChapterNo(sectionNo); chapter >= 0) chapterNo = chapter;
    readNumbers(data.get("gaugePoint"), gaugePoint, GAUGE_MIN, GAUGE_MAX);
    // Pending points may be negative, and 100 either way is enough to cross the whole gauge.
    readNumbers(data.get("gaugeAddPoint"), gaugeAddPoint, -GAUGE_MAX, GAUGE_MAX);
    changeGaugeMode(data.get("gaugeModeStat").toInt());
    changeSmaphoMode(data.get("smaphoModeStat").toInt());

    // The upper limit is left open here because the threads are not read yet; the loop below
    // applies the real one.
    readNumbers(data.get("kidokuMemory"), kidokuMemory, -1, INT_MAX);
    for (const int charaNo : {CHARA_NO_KANO, CHARA_NO_GAL}) {
        Thread& thread = charaNo == CHARA_NO_KANO ? talkDataArray1 : talkDataArray2;
        thread = readThread(data, charaNo);
        // In a thread of 3 messages a mark of 7 becomes 2. An empty thread gives -1, which means
        // nothing read.
        kidokuMemory[charaNo] = std::min(kidokuMemory[charaNo], static_cast<int>(thread.size()) - 1);
    }
}

} // namespace app
