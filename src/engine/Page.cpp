/*
 * Fills in the fields of a page and carries nothing out itself. Calls that write different fields
 * add up on one page, while those that share a field replace each other. The last of setTp(),
 * setQuestion(), setLimitQ() and setItemQ() decides selectType, and the last phone command to set
 * zavoCharaNo decides the character for all of them.
 */
#include "engine/Page.h"

namespace engine {
namespace {

// The states of the call screen, as screen::PhonePhonePage numbers them.
constexpr int kOutgoingCall = 1;
constexpr int kCallInProgress = 2;
constexpr int kCallEnded = 3;
constexpr int kIncomingCall = 4;

} // namespace

void Page::setVib(int level, double seconds) {
    vibFlg = true;
    vibLevel = level;
    vibTime = seconds;
}

void Page::setZoom(double scale, double seconds, int x, int y) {
    zoomFlg = true;
    zoomScale = scale;
    zoomTime = seconds;
    zoomPosX = x;
    zoomPosY = y;
}

void Page::setBGM(int number, bool fade) {
    bgmNo = number;
    bgmFadeFlg = fade;
}

void Page::setPlaySE(std::string_view id, bool loop, bool single) {
    sePlayName = id;
    seLoopFlg = loop;
    seSingleMode = single;
}

// Has an id of its own, so one page can stop a sound and start another.
void Page::setStopSE(std::string_view id) {
    seStopName = id;
}

// zavo_toPhone() sets the character and asks for the call screen, and the state then tells which
// kind of call it shows.
void Page::zavo_phoneCallFrom(int chara) {
    zavo_toPhone(chara);
    zavoPhoneStat = kIncomingCall;
}

void Page::zavo_phoneCallTo(int chara) {
    zavo_toPhone(chara);
    zavoPhoneStat = kOutgoingCall;
}

void Page::zavo_phoneEnd(int chara, bool playerHungUp) {
    zavo_toPhone(chara);
    zavoPhone_oreActionFlg = playerHungUp;
    zavoPhoneStat = kCallEnded;
}

// Unlike the other call commands, this one leaves zavoToPhone alone, so it does not itself ask for
// the call screen.
void Page::zavo_phoneTalk(int chara) {
    zavoCharaNo = chara;
    zavoPhoneStat = kCallInProgress;
}

// Shares zavoSerif with zavo_sendMsgToChara(), so a page carries one message, and zavoOreFlg gives
// its direction.
void Page::zavo_getMsg(int chara, std::string_view text) {
    zavoOreFlg = false;
    zavoCharaNo = chara;
    zavoSerif = text;
}

void Page::zavo_sendMsgToChara(std::string_view text, int chara) {
    zavoOreFlg = true;
    zavoCharaNo = chara;
    zavoSerif = text;
}

// Keeps its character apart from zavoCharaNo, so a read mark can accompany a message of another
// thread.
void Page::zavo_kidoku(int chara) {
    zavoKidokuFlg = true;
    zavoKidokuCharaNo = chara;
}

void Page::zavo_open() {
    zavoOpenFlg = true;
}

void Page::zavo_close() {
    zavoCloseFlg = true;
}

void Page::zavo_toTalk(int chara) {
    zavoCharaNo = chara;
    zavoToTalk = true;
}

void Page::zavo_toList() {
    zavoToList = true;
}

void Page::zavo_toPhone(int chara) {
    zavoCharaNo = chara;
    zavoToPhone = true;
}

void Page::zavo_ss() {
    zavoSSFlg = true;
}

void Page::item_get(int itemNo) {
    itemNo_get = itemNo;
}

void Page::item_use(int itemNo) {
    itemNo_use = itemNo;
}

void Page::setTp(std::string_view title, std::string_view first, std::string_view second) {
    selectType = SELECT_TYPE_TP;
    tpTitle = title;
    // Replaces all four entries, so those after the second become empty.
    tpTextVector = {first, second};
}

void Page::setQuestion(int number) {
    selectType = SELECT_TYPE_QUESTION;
    questionNo = number;
}

void Page::setLimitQ(int number) {
    selectType = SELECT_TYPE_LIMITQ;
    questionNo = number;
}

// The number goes into itemQNo, and questionNo keeps its value.
void Page::setItemQ(int number) {
    selectType = SELECT_TYPE_ITEM;
    itemQNo = number;
}

void Page::setClearCharaPoint(int chara) {
    clearCharaPNo = chara;
}

void Page::setFakeLoad() {
    fakeLoadFlg = true;
}

} // namespace engine
