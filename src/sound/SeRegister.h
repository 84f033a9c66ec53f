/*
 * Gives the sound effects constant text ids that C++ code and story scripts share. Catalogue.cpp
 * ties each id to a library sound and a volume, and SeMaster passes the id on to SoundMaster. A
 * new effect therefore needs a constant here and a row there.
 */
#pragma once

namespace sound {

// The ids of the sound effects. Each is its own name, which is also how story scripts ask for it.
struct SeRegister {
    // The value is the contract with the scripts: changing the text cuts off scripts that use the
    // old one, while the compiler notices only a changed constant name. Compare ids as text, for
    // instance through std::string_view, since equal literals need not share an address.
    static constexpr const char* SE_CLICK = "SE_CLICK";
    // The first of this family has no number, so there is no SE_CLICK1. SE_ZAVO, SE_SHOCK and
    // SE_HOLD are numbered the same way.
    static constexpr const char* SE_CLICK2 = "SE_CLICK2";
    static constexpr const char* SE_CLICK3 = "SE_CLICK3";
    static constexpr const char* SE_POP_CLOSE = "SE_POP_CLOSE";
    static constexpr const char* SE_POP_OPEN = "SE_POP_OPEN";
    static constexpr const char* SE_CANCEL = "SE_CANCEL";
    static constexpr const char* SE_SELECT = "SE_SELECT";
    static constexpr const char* SE_WARNING = "SE_WARNING";
    static constexpr const char* SE_ITEM_GET = "SE_ITEM_GET";
    static constexpr const char* SE_ITEM_USE = "SE_ITEM_USE";
    // This and the next id play ItemPopCloseSound and ItemPopOpenSound, not the sounds of
    // SE_POP_CLOSE and SE_POP_OPEN.
    static constexpr const char* SE_ITEM_CLOSE = "SE_ITEM_CLOSE";
    static constexpr const char* SE_ITEM_OPEN = "SE_ITEM_OPEN";
    static constexpr const char* SE_LIMQ_BAD = "SE_LIMQ_BAD";
    static constexpr const char* SE_LIMQ_BEST = "SE_LIMQ_BEST";
    // Levels within a family can differ widely: this one is raised to 2.5, SE_AT_FAIL and
    // SE_AT_GAUGE are lowered to 0.3.
    static constexpr const char* SE_AT_CLEAR = "SE_AT_CLEAR";
    static constexpr const char* SE_AT_FAIL = "SE_AT_FAIL";
    static constexpr const char* SE_AT_GAUGE = "SE_AT_GAUGE";
    static constexpr const char* SE_AT_COUNT = "SE_AT_COUNT";
    static constexpr const char* SE_TP1 = "SE_TP1";
    static constexpr const char* SE_TP2 = "SE_TP2";
    static constexpr const char* SE_KAIHI = "SE_KAIHI";
    static constexpr const char* SE_BEEP = "SE_BEEP";
    static constexpr const char* SE_GAUGE_EFF1 = "SE_GAUGE_EFF1";
    static constexpr const char* SE_GAUGE_EFF2 = "SE_GAUGE_EFF2";
    static constexpr const char* SE_PHONE_VIB = "SE_PHONE_VIB";
    static constexpr const char* SE_PHONE_CALLTO = "SE_PHONE_CALLTO";
    static constexpr const char* SE_PHONE_CALLFROM = "SE_PHONE_CALLFROM";
    static constexpr const char* SE_PHONE_BTN = "SE_PHONE_BTN";
    static constexpr const char* SE_PHONE_CRASH = "SE_PHONE_CRASH";
    static constexpr const char* SE_PHONE_CUT = "SE_PHONE_CUT";
    static constexpr const char* SE_ZAVO = "SE_ZAVO";
    static constexpr const char* SE_ZAVO2 = "SE_ZAVO2";
    // This pair counts from 0, unlike SE_DON1 or SE_TRAIN1, which start at 1.
    static constexpr const char* SE_DASH0 = "SE_DASH0";
    static constexpr const char* SE_DASH1 = "SE_DASH1";
    static constexpr const char* SE_WALK_W = "SE_WALK_W";
    static constexpr const char* SE_WALK_M = "SE_WALK_M";
    static constexpr const char* SE_SLIDE_DOOR = "SE_SLIDE_DOOR";
    static constexpr const char* SE_DOOR_OPEN = "SE_DOOR_OPEN";
    static constexpr const char* SE_DOOR_CLOSE = "SE_DOOR_CLOSE";
    static constexpr const char* SE_DOOR_CLOSE_LAUGH = "SE_DOOR_CLOSE_LAUGH";
    static constexpr const char* SE_DOOR_OPEN_LAUGH = "SE_DOOR_OPEN_LAUGH";
    // Registered at 0.5, whereas the sliding, opening and closing doors above are at 2.0.
    static constexpr const char* SE_BELL_DOOR = "SE_BELL_DOOR";
    static constexpr const char* SE_DON1 = "SE_DON1";
    static constexpr const char* SE_DON2 = "SE_DON2";
    static constexpr const char* SE_TRAIN1 = "SE_TRAIN1";
    static constexpr const char* SE_TRAIN2 = "SE_TRAIN2";
    static constexpr const char* SE_TRAIN3 = "SE_TRAIN3";
    static constexpr const char* SE_SHOCK = "SE_SHOCK";
    static constexpr const char* SE_SHOCK2 = "SE_SHOCK2";
    static constexpr const char* SE_GIWAKU1 = "SE_GIWAKU1";
    static constexpr const char* SE_GIWAKU2 = "SE_GIWAKU2";
    static constexpr const char* SE_INTERPHONE = "SE_INTERPHONE";
    static constexpr const char* SE_CAT = "SE_CAT";
    static constexpr const char* SE_CATCH = "SE_CATCH";
    static constexpr const char* SE_KUSHA = "SE_KUSHA";
    static constexpr const char* SE_PAGE = "SE_PAGE";
    // Has a recording of its own, PhoneCallKanoSound at 0.3, and does not share the one of
    // SE_PHONE_CALLFROM.
    static constexpr const char* SE_PHONE_CALL_KANO = "SE_PHONE_CALL_KANO";
    static constexpr const char* SE_BUZZER = "SE_BUZZER";
    static constexpr const char* SE_SUZU = "SE_SUZU";
    static constexpr const char* SE_KOTO = "SE_KOTO";
    static constexpr const char* SE_HOLD = "SE_HOLD";
    static constexpr const char* SE_HOLD2 = "SE_HOLD2";
    static constexpr const char* SE_BINTA = "SE_BINTA";
    static constexpr const char* SE_FINGER = "SE_FINGER";
    static constexpr const char* SE_KANPAI = "SE_KANPAI";
    static constexpr const char* SE_KISS = "SE_KISS";
    static constexpr const char* SE_YABURU = "SE_YABURU";
    static constexpr const char* SE_HORROR = "SE_HORROR";
    static constexpr const char* SE_COOK1 = "SE_COOK1";
    static constexpr const char* SE_COOK2 = "SE_COOK2";
    static constexpr const char* SE_COOK3 = "SE_COOK3";
};

} // namespace sound
