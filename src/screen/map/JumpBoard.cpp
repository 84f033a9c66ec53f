/*
 * Fills a jump point's board with its section's transcript and gauges, then opens, closes and
 * scrolls it. fill comes first, since it settles the height of the text window. Whether the board
 * is open is kept in the frame of point alone. scrolled_ holds the position in pixels, and
 * scrollBy sets the field, the arrows and the thumb from it.
 */
#include "screen/map/JumpBoard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "app/Main.h"
#include "engine/Section.h"
#include "platform/display/TextField.h"
#include "screen/CharaGauge.h"
#include "screen/SerifText.h"

namespace screen {
namespace {

constexpr int kClosedFrame = 1;
constexpr int kOpenFrame = 2;
constexpr int kLastSingleGaugeSection = 219;
constexpr std::string_view kTurningPoint = "TURNING POINT:";
// The look of the game's other small Latin lines, and of the answers on its signposts.
constexpr std::string_view kKickerFont = R"(<font face="bold" color="#f5d49a" size="16">)";
constexpr std::string_view kAnswersFont = R"(<font color="#dccff5">)";
// What stands under the text, and moves up with the board's lower edge.
constexpr const char* kFoot[] = {"rule", "chara_gauge", "idou_btn"};

// A turning point's entry, whose heading is drawn like the game's other Latin lines and whose answers like
// its signposts.
std::string dressed(const std::string& text) {
    // Only an entry with a line break is dressed. The label gets the kicker font, the rest of its
    // line stays plain, and what follows the break gets the answers' font.
    const auto lineEnd = text.find('\n');
    if (!text.starts_with(kTurningPoint) || lineEnd == std::string::npos) return text;
    return std::string(kKickerFont) + std::string(kTurningPoint) + "</font>" +
           text.substr(kTurningPoint.size(), lineEnd + 1 - kTurningPoint.size()) + std::string(kAnswersFont) +
           text.substr(lineEnd + 1) + "</font>";
}

std::string transcript(const engine::Section& section) {
    const auto texts = section.getTextArray();
    const auto speakers = section.getSerifCharaArray();
    std::string all;
    // speakers needs an entry for every page. A page with neither speaker nor text adds nothing.
    for (std::size_t page = 0; page < texts.size(); ++page) {
        if (!speakers[page].empty()) {
            all += speakers[page] + "「" + texts[page] + "」\n";
        } else if (!texts[page].empty()) {
            all += dressed(texts[page]) + "\n";
        }
    }
    return all;
}

} // namespace

JumpBoard::JumpBoard(platform::Clip& point)
    : point(point),
      text_board(point.clip("text_board")),
      _text(text_board.text("_text")),
      fullTextHeight_(_text.height()),
      boardY_(text_board.y()) {}

void JumpBoard::fill(app::Main& main, int sectionNo) {
    _text.setHtml(changeTextNameFont(transcript(*engine::Section::create(sectionNo, main))));
    fitToText();

    CharaGauge gauge(text_board.clip("chara_gauge"));
    const platform::amf::Object& snapshot = main.so_section[sectionNo]->data;
    if (snapshot.get("initFlg").toInt() < 1) {
        gauge.clip.hide();
        return;
    }
    app::PlayState saved;
    saved.readSnapshot(snapshot);
    gauge._init(sectionNo <= kLastSingleGaugeSection ? 1 : 2, saved.gaugePoint);
}

// Meant to run once for a board: the plate and the foot move from where they stand, so a second
// run would shift them again.
void JumpBoard::fitToText() {
    const double pitch = _text.linePitch();
    const int fullLines = static_cast<int>(fullTextHeight_ / pitch);
    // With a window of 310 and a pitch of 20, 15 lines fit. A text of 4 lines takes off 230, and
    // one of 40 takes off 10, which leaves room for whole lines only.
    const double shorter = fullTextHeight_ - std::clamp(_text.numLines(), 1, fullLines) * pitch;
    if (shorter <= 0) return;
    _text.setHeight(fullTextHeight_ - shorter);
    platform::Node& plate = text_board.child("plate");
    plate.setHeight(plate.height() - shorter);
    for (const char* part : kFoot) text_board.child(part).moveBy(0, -shorter);
    // A board that starts above its point moves down by what it lost, so its lower edge stays put.
    if (boardY_ < 0) text_board.setY(boardY_ + shorter);
}

bool JumpBoard::isOpen() const {
    return point.currentFrame() == kOpenFrame;
}

void JumpBoard::open() {
    point.gotoAndStop(kOpenFrame);
    // Goes back to the top, and refreshes the arrows and the thumb on the way.
    scrollBy(-scrolled_);
}

void JumpBoard::close() {
    point.gotoAndStop(kClosedFrame);
}

void JumpBoard::scrollBy(double distance) {
    const double range = (_text.maxScrollV() - 1) * _text.linePitch();
    scrolled_ = std::clamp(scrolled_ + distance, 0.0, range);
    // Rounding happens only here: at a pitch of 20, a first move of 8 shows nothing, and a second
    // makes 16 and turns one line.
    _text.setScrollV(1 + static_cast<int>(std::lround(scrolled_ / _text.linePitch())));

    text_board.child("up_btn").setVisible(_text.scrollV() > 1);
    text_board.child("down_btn").setVisible(_text.scrollV() < _text.maxScrollV());
    platform::Clip& track = text_board.clip("track");
    platform::Node& thumb = track.child("thumb");
    track.setVisible(range > 0);
    if (range > 0) thumb.setY((track.height() - thumb.height()) * scrolled_ / range);
}

} // namespace screen
