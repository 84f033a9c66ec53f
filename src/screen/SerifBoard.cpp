/*
 * Types a story text into the window unit by unit and turns its pages on taps. _open resets
 * everything and uses toNext to step from page -1 to page 0, so an empty text, which has no pages,
 * closes the window again at once. play_loop then draws further units, and showUnits keeps
 * charDispCnt in step with the markup on screen.
 */
#include "screen/SerifBoard.h"

#include "app/Progress.h"
#include "platform/display/TextField.h"

namespace screen {
namespace {

constexpr int kNamedFrame = 1;
constexpr int kNarrationFrame = 2;

int waitFor(int textSpeed) {
    switch (textSpeed) {
        case 0: return SerifBoard::SPEED_LATE;
        case 1: return SerifBoard::SPEED_NORMAL;
        default: return SerifBoard::SPEED_FAST;
    }
}

} // namespace

SerifBoard::SerifBoard(platform::Clip& clip, const app::Progress& settings)
    : clip(clip),
      settings_(settings),
      charaName_text(clip.text("charaName_text")),
      serif_text(clip.text("serif_text")),
      next_mark(clip.child("next_mark")) {
    _close();
}

void SerifBoard::_open(std::string_view charaName, std::string_view serifText) {
    _close();
    text_ = SerifText(serifText);
    clip.show();
    clip.gotoAndStop(charaName.empty() ? kNarrationFrame : kNamedFrame);
    charaName_text.setHtml(changeTextNameFont(charaName));
    toNext();
}

void SerifBoard::_close() {
    open_ = false;
    clip.hide();
    charaName_text.setText("");
    serif_text.setText("");
    text_ = SerifText();
    textDispCnt = -1;
}

bool SerifBoard::toNext() {
    if (typing()) {
        showUnits(text_.unitCount(textDispCnt));
        next_mark.show();
        return true;
    }
    next_mark.hide();
    charDispCnt = 0;
    open_ = ++textDispCnt < text_.pageCount();
    if (!open_) _close();
    return open_;
}

void SerifBoard::play_loop() {
    if (!open_) return;
    // Text speed 0 gives a wait of 2, so a unit is drawn on every third frame. The setting is read
    // again each frame, so a change takes effect in the middle of a page.
    if (textSpeedCnt < textSpeedCntMax) {
        ++textSpeedCnt;
    } else {
        textSpeedCnt = 0;
        if (typing()) {
            showUnits(charDispCnt + 1);
            if (!typing() && textDispCnt == text_.pageCount() - 1) next_mark.show();
        }
    }
    textSpeedCntMax = waitFor(settings_.textSpeed);
}

void SerifBoard::showUnits(int count) {
    charDispCnt = count;
    serif_text.setHtml(text_.html(textDispCnt, count));
}

} // namespace screen
