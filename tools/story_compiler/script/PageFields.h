/*
 * Walks the fields of a page and hands on those that were changed, each with its name as text.
 * CodeWriter uses this to write pages as designated initializers, so the names and their order end
 * up in generated C++. C++ cannot list the members of a struct by itself, so the list below has to
 * be kept in step with engine::Page by hand.
 */
#pragma once

#include <string_view>

#include "engine/Page.h"

namespace script {

// Calls visit(name, value) for each field of the page that differs from a new page's, in the order
// of their declaration.
template <typename Visitor>
void forEachSetField(const engine::Page& page, Visitor visit) {
    using engine::Page;
    // The member pointer reads the same field from both pages. A page with just sleepTime set to 2
    // leads to one call, visit("sleepTime", 2). A field set to its default value is passed over,
    // which loses nothing, as the default comes back when the page is built.
    const auto field = [&](std::string_view name, auto member) {
        static constexpr Page kBlank;
        if (page.*member != kBlank.*member) visit(name, page.*member);
    };
    // The text must spell the member exactly, and a field out of order stops the generated code
    // from compiling. A field that is left out here raises no error: its value just never reaches
    // the visitor.
    field("picture", &Page::picture);
    field("serifCharaName", &Page::serifCharaName);
    field("serifText", &Page::serifText);
    field("sePlayName", &Page::sePlayName);
    field("seStopName", &Page::seStopName);
    field("zavoSerif", &Page::zavoSerif);
    field("tpTitle", &Page::tpTitle);
    field("tpTextVector", &Page::tpTextVector);
    field("sleepTime", &Page::sleepTime);
    field("vibTime", &Page::vibTime);
    field("zoomTime", &Page::zoomTime);
    field("zoomScale", &Page::zoomScale);
    field("frameNo", &Page::frameNo);
    field("still", &Page::still);
    field("bgmNo", &Page::bgmNo);
    field("vibLevel", &Page::vibLevel);
    field("zoomPosX", &Page::zoomPosX);
    field("zoomPosY", &Page::zoomPosY);
    field("selectType", &Page::selectType);
    field("questionNo", &Page::questionNo);
    field("itemQNo", &Page::itemQNo);
    field("clearCharaPNo", &Page::clearCharaPNo);
    field("itemNo_get", &Page::itemNo_get);
    field("itemNo_use", &Page::itemNo_use);
    field("zavoCharaNo", &Page::zavoCharaNo);
    field("zavoPhoneStat", &Page::zavoPhoneStat);
    field("zavoKidokuCharaNo", &Page::zavoKidokuCharaNo);
    field("bgmFadeFlg", &Page::bgmFadeFlg);
    field("seLoopFlg", &Page::seLoopFlg);
    field("seSingleMode", &Page::seSingleMode);
    field("zoomFlg", &Page::zoomFlg);
    field("vibFlg", &Page::vibFlg);
    field("fadeFlg", &Page::fadeFlg);
    field("zavoOpenFlg", &Page::zavoOpenFlg);
    field("zavoCloseFlg", &Page::zavoCloseFlg);
    field("zavoToTalk", &Page::zavoToTalk);
    field("zavoToList", &Page::zavoToList);
    field("zavoToPhone", &Page::zavoToPhone);
    field("zavoOreFlg", &Page::zavoOreFlg);
    field("zavoKidokuFlg", &Page::zavoKidokuFlg);
    field("zavoSSFlg", &Page::zavoSSFlg);
    field("zavoPhone_oreActionFlg", &Page::zavoPhone_oreActionFlg);
    field("infobarCloseFlg", &Page::infobarCloseFlg);
    field("fakeLoadFlg", &Page::fakeLoadFlg);
}

} // namespace script
