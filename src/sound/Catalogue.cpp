/*
 * Holds the sounds as two constant tables, which the constructor of SoundMaster walks once to
 * register them. Effects go in under their SeRegister id, tracks under the name that trackName
 * builds from their number. BgmMaster uses the same function when it asks for a track, so both
 * sides agree on the name. A sound without a row here is not registered by that constructor.
 */
#include "sound/Catalogue.h"

#include "sound/SeRegister.h"

namespace sound {
namespace {

// Columns are the id, the name in the sound library and the volume. The library name is written
// out because it does not follow from the id: SE_ITEM_CLOSE plays ItemPopCloseSound, while
// SE_ITEM_GET plays ItemGetSound. A volume of 2.5 raises a recording to two and a half times its
// level, and 0.3 lowers it to less than a third.
constexpr Effect kEffects[] = {
    {SeRegister::SE_CLICK, "ClickSound", 1.0},
    {SeRegister::SE_CLICK2, "ClickSound2", 0.5},
    {SeRegister::SE_CLICK3, "ClickSound3", 2.0},
    {SeRegister::SE_POP_CLOSE, "PopCloseSound", 1.0},
    {SeRegister::SE_POP_OPEN, "PopOpenSound", 1.0},
    {SeRegister::SE_CANCEL, "CancelSound", 1.0},
    {SeRegister::SE_SELECT, "SelectSound", 1.0},
    {SeRegister::SE_WARNING, "WarningSound", 1.0},
    {SeRegister::SE_ITEM_GET, "ItemGetSound", 1.0},
    {SeRegister::SE_ITEM_USE, "ItemUseSound", 1.0},
    {SeRegister::SE_ITEM_CLOSE, "ItemPopCloseSound", 1.0},
    {SeRegister::SE_ITEM_OPEN, "ItemPopOpenSound", 1.0},
    {SeRegister::SE_LIMQ_BAD, "LimQBadSound", 0.5},
    {SeRegister::SE_LIMQ_BEST, "LimQBestSound", 1.0},
    {SeRegister::SE_AT_CLEAR, "ATClearSound", 2.5},
    {SeRegister::SE_AT_FAIL, "ATFailSound", 0.3},
    {SeRegister::SE_AT_GAUGE, "ATGaugeSound", 0.3},
    {SeRegister::SE_AT_COUNT, "ATCountSound", 0.5},
    {SeRegister::SE_TP1, "TP1Sound", 1.0},
    {SeRegister::SE_TP2, "TP2Sound", 1.0},
    {SeRegister::SE_KAIHI, "KaihiSound", 1.0},
    {SeRegister::SE_BEEP, "BeepSound", 1.0},
    {SeRegister::SE_GAUGE_EFF1, "GaugeEff1Sound", 2.0},
    {SeRegister::SE_GAUGE_EFF2, "GaugeEff2Sound", 2.0},
    {SeRegister::SE_PHONE_VIB, "PhoneVibSound", 1.0},
    {SeRegister::SE_PHONE_CALLTO, "PhoneCallToSound", 0.7},
    {SeRegister::SE_PHONE_CALLFROM, "PhoneCallFromSound", 0.5},
    {SeRegister::SE_PHONE_BTN, "PhoneBtnSound", 1.5},
    {SeRegister::SE_PHONE_CRASH, "PhoneCrashSound", 1.0},
    {SeRegister::SE_PHONE_CUT, "PhoneCutSound", 0.5},
    {SeRegister::SE_ZAVO, "ZavoSound", 1.0},
    {SeRegister::SE_ZAVO2, "Zavo2Sound", 1.0},
    {SeRegister::SE_DASH0, "Dash0Sound", 2.0},
    {SeRegister::SE_DASH1, "Dash1Sound", 2.0},
    {SeRegister::SE_WALK_W, "WalkWSound", 2.5},
    {SeRegister::SE_WALK_M, "WalkMSound", 1.5},
    {SeRegister::SE_SLIDE_DOOR, "SlideDoorSound", 2.0},
    {SeRegister::SE_DOOR_OPEN, "DoorOpenSound", 2.0},
    {SeRegister::SE_DOOR_CLOSE, "DoorCloseSound", 2.0},
    {SeRegister::SE_DOOR_CLOSE_LAUGH, "DoorCloseLaughSound", 2.0},
    {SeRegister::SE_DOOR_OPEN_LAUGH, "DoorOpenLaughSound", 2.0},
    {SeRegister::SE_BELL_DOOR, "BellDoorSound", 0.5},
    {SeRegister::SE_DON1, "Don1Sound", 1.0},
    {SeRegister::SE_DON2, "Don2Sound", 1.0},
    {SeRegister::SE_TRAIN1, "Train1Sound", 1.0},
    {SeRegister::SE_TRAIN2, "Train2Sound", 0.3},
    {SeRegister::SE_TRAIN3, "Train3Sound", 1.0},
    {SeRegister::SE_SHOCK, "ShockSound", 1.0},
    {SeRegister::SE_SHOCK2, "Shock2Sound", 1.0},
    {SeRegister::SE_GIWAKU1, "Giwaku1Sound", 1.0},
    {SeRegister::SE_GIWAKU2, "Giwaku2Sound", 1.0},
    {SeRegister::SE_INTERPHONE, "InterphoneSound", 1.0},
    {SeRegister::SE_CAT, "CatSound", 1.0},
    {SeRegister::SE_CATCH, "CatchSound", 1.0},
    {SeRegister::SE_KUSHA, "KushaSound", 1.0},
    {SeRegister::SE_PAGE, "PageSound", 1.0},
    {SeRegister::SE_PHONE_CALL_KANO, "PhoneCallKanoSound", 0.3},
    {SeRegister::SE_BUZZER, "BuzzerSound", 1.0},
    {SeRegister::SE_SUZU, "SuzuSound", 0.5},
    {SeRegister::SE_KOTO, "KotoSound", 1.0},
    {SeRegister::SE_HOLD, "HoldSound", 2.0},
    {SeRegister::SE_HOLD2, "Hold2Sound", 1.0},
    {SeRegister::SE_BINTA, "BintaSound", 1.0},
    {SeRegister::SE_FINGER, "FingerSound", 2.5},
    {SeRegister::SE_KANPAI, "KanpaiSound", 1.0},
    {SeRegister::SE_KISS, "KissSound", 0.5},
    {SeRegister::SE_YABURU, "YaburuSound", 2.0},
    {SeRegister::SE_HORROR, "HorrorSound", 1.5},
    {SeRegister::SE_COOK1, "Cook1Sound", 1.0},
    {SeRegister::SE_COOK2, "Cook2Sound", 1.0},
    {SeRegister::SE_COOK3, "Cook3Sound", 1.0},
};

// Columns are the number, the start in milliseconds and the volume. The row {2, 185, 0.7}
// registers Main2Sound as bgm2, skips its first 185 ms on each run and plays it at 0.7 of its
// level. Track 27 starts at 0, so nothing of it is skipped. The number 0 must stay free, because
// BgmMaster takes it as silence.
constexpr Track kTracks[] = {
    {1, 180, 1.0},  {2, 185, 0.7},  {3, 185, 1.0},  {4, 180, 1.0},  {5, 240, 1.5},  {6, 180, 0.7},
    {7, 185, 0.7},  {8, 185, 1.0},  {9, 130, 1.0},  {10, 220, 1.5}, {11, 220, 1.5}, {12, 240, 1.0},
    {13, 290, 1.0}, {14, 190, 1.5}, {15, 240, 1.0}, {16, 170, 1.0}, {17, 185, 1.0}, {18, 190, 0.7},
    {19, 70, 0.7},  {20, 200, 1.0}, {21, 30, 1.5},  {22, 210, 1.5}, {23, 30, 1.5},  {24, 220, 1.5},
    {25, 30, 1.0},  {26, 70, 1.5},  {27, 0, 1.0},   {28, 180, 1.5}, {29, 250, 1.5}, {30, 325, 0.7},
    {31, 260, 1.0},
};

} // namespace

// The view points at a constant array that lives as long as the program, so callers may keep it.
// It carries the length, so a new row needs no count changed elsewhere.
std::span<const Effect> effects() {
    return kEffects;
}

// The same kind of view, over the music table.
std::span<const Track> tracks() {
    return kTracks;
}

} // namespace sound
