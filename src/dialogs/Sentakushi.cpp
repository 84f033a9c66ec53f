#include "dialogs/Sentakushi.h"

#include <algorithm>
#include <array>

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace dialogs {

namespace {

constexpr double kSizePerTextWidth = 1.5;
constexpr double kFirstScale = 0.5;
constexpr double kFirstAlpha = 0.1;
constexpr double kRestingAlpha = 0.7;
constexpr double kAppearStep = 0.1;
constexpr double kFadeStep = 0.05;
constexpr int kHoldFrames = 38;
constexpr std::array kEffects = {"cursor_eff", "burst_eff", "burst_eff2"};

void setFontSize(platform::TextField& field, double size) {
    platform::TextStyle style = field.style();
    style.size = size;
    field.setStyle(style);
}

} // namespace

Sentakushi::Sentakushi(platform::Clip& clip)
    : clip_(clip),
      _in(clip.clip("_in")),
      sentakushi_text(clip.text("sentakushi_text")),
      fullFontSize_(sentakushi_text.style().size) {
    clearText();
}

void Sentakushi::setText(const std::string& text) {
    state_ = State::Idle;
    clip_.gotoAndStop(1);
    sentakushi_text.setText(text);
    setFontSize(sentakushi_text, fullFontSize_);
    adjustBtnSize(static_cast<int>(sentakushi_text.width() * kSizePerTextWidth));
    if (sentakushi_text.width() > kSizeMax) adjustFontSize();
    sentakushi_text.setY(-sentakushi_text.height() / 2);
    _in.gotoAndStop(1);
    for (const char* effect : kEffects) _in.clip(effect).gotoAndStop(1);
}

void Sentakushi::adjustFontSize() {
    for (double size = fullFontSize_ - 1; size >= 1 && sentakushi_text.textWidth() >= kSizeMax; --size) {
        setFontSize(sentakushi_text, size);
    }
}

void Sentakushi::adjustBtnSize(int size) {
    size_ = std::clamp(size, SIZE_MIN, kSizeMax);
    _in.setScale(static_cast<double>(size_) / kSizeMax);
}

void Sentakushi::clearText() {
    state_ = State::Idle;
    sentakushi_text.setText("");
    clip_.hide();
    clip_.gotoAndStop(1);
    clip_.setAlpha(1);
}

void Sentakushi::_open() {
    state_ = State::Appearing;
    clip_.show();
    clip_.setScale(kFirstScale);
    clip_.setAlpha(kFirstAlpha);
}

void Sentakushi::select(Effect effType) {
    if (effType == Effect::Cursor) {
        _in.clip("cursor_eff").gotoAndPlay(2);
    } else {
        _in.clip("burst_eff").gotoAndPlay(2);
        _in.clip("burst_eff2").gotoAndPlay(2);
    }
    state_ = State::Chosen;
    dispCnt = 0;
    clip_.gotoAndStop(2);
    clip_.setAlpha(1);
}

void Sentakushi::notSelect() {
    state_ = State::Fading;
    _in.gotoAndStop(2);
}

void Sentakushi::play_loop() {
    switch (state_) {
        case State::Idle: break;
        case State::Appearing:
            clip_.setAlpha(std::min(clip_.alpha() + kAppearStep, kRestingAlpha));
            clip_.setScale(std::min(clip_.scaleX() + kAppearStep, 1.0));
            break;
        case State::Chosen:
            if (++dispCnt == kHoldFrames) state_ = State::Fading;
            break;
        case State::Fading:
            clip_.setAlpha(std::max(clip_.alpha() - kFadeStep, 0.0));
            if (clip_.alpha() == 0) state_ = State::Idle;
            break;
    }
}

} // namespace dialogs
