/*
 * Sizes a bubble to its text and arranges the parts around it. fit does the shared work of setting
 * the text, wrapping it and centring text and balloon on the origin. The subclasses place their
 * icon or label from the balloon's new size, so those steps have to follow fit.
 */
#include "screen/phone/TalkBox.h"

#include "platform/display/TextField.h"

namespace screen {
namespace {

constexpr double kPaddingWidth = 60;
constexpr double kPaddingHeight = 20;
constexpr double kIconDrop = 30;
constexpr double kTextInset = 20;
constexpr double kLabelOffset = 50;

} // namespace

TalkBox::TalkBox(platform::Stage& stage, const std::string& symbol)
    : Clip(stage, symbol), _fukidashi(child("_fukidashi")), talk_txt(text("talk_txt")) {}

void TalkBox::fit(const std::string& str) {
    talk_txt.setText(str);
    // Only text wider than 280 is wrapped and given a fixed width; a short message keeps a narrow
    // bubble.
    if (talk_txt.textWidth() > WIDTH_MAX) {
        talk_txt.setWordWrap(true);
        talk_txt.setWidth(WIDTH_MAX);
    }
    _fukidashi.setWidth(talk_txt.width() + kPaddingWidth);
    _fukidashi.setHeight(talk_txt.height() + kPaddingHeight);
    // Half the height above the origin: a balloon 60 high runs from -30 to 30. TalkContainer
    // stacks bubbles on this basis.
    _fukidashi.setY(-_fukidashi.height() / 2);
    talk_txt.setY(-talk_txt.height() / 2);
}

TalkBox_C::TalkBox_C(platform::Stage& stage, int charaNo) : TalkBox(stage, "screen/phone/TalkBox_C") {
    clip("chara_icon").gotoAndStop(charaNo);
}

void TalkBox_C::writeText(const std::string& str) {
    fit(str);
    child("chara_icon").setY(_fukidashi.y() + kIconDrop);
}

// The right edge is measured here, before any text resizes the balloon, and stays the anchor from
// which writeText works out the left side.
TalkBox_S::TalkBox_S(platform::Stage& stage)
    : TalkBox(stage, "screen/phone/TalkBox_S"),
      status_txt(child("status_txt")),
      rightEdge_(_fukidashi.bounds().right()) {}

void TalkBox_S::writeText(const std::string& str, bool kidokuFlg) {
    fit(str);
    _fukidashi.setX(rightEdge_ - _fukidashi.width());
    talk_txt.setX(_fukidashi.x() + kTextInset);
    status_txt.setPosition(
        {_fukidashi.x() - kLabelOffset, _fukidashi.bounds().bottom() - status_txt.height()});
    status_txt.setVisible(kidokuFlg);
}

} // namespace screen
