#include "screen/map/JumpBoard.h"

#include <algorithm>
#include <cmath>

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

std::string transcript(const engine::Section& section) {
    const auto texts = section.getTextArray();
    const auto speakers = section.getSerifCharaArray();
    std::string all;
    for (std::size_t page = 0; page < texts.size(); ++page) {
        if (!speakers[page].empty()) {
            all += speakers[page] + "「" + texts[page] + "」\n";
        } else if (!texts[page].empty()) {
            all += texts[page] + "\n";
        }
    }
    return all;
}

} // namespace

JumpBoard::JumpBoard(platform::Clip& point)
    : point(point), text_board(point.clip("text_board")), _text(text_board.text("_text")) {}

void JumpBoard::fill(app::Main& main, int sectionNo) {
    _text.setHtml(changeTextNameFont(transcript(*engine::Section::create(sectionNo, main))));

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

bool JumpBoard::isOpen() const {
    return point.currentFrame() == kOpenFrame;
}

void JumpBoard::open() {
    point.gotoAndStop(kOpenFrame);
    scrollBy(-scrolled_);
}

void JumpBoard::close() {
    point.gotoAndStop(kClosedFrame);
}

void JumpBoard::scrollBy(double distance) {
    const double range = (_text.maxScrollV() - 1) * _text.linePitch();
    scrolled_ = std::clamp(scrolled_ + distance, 0.0, range);
    _text.setScrollV(1 + static_cast<int>(std::lround(scrolled_ / _text.linePitch())));

    text_board.child("up_btn").setVisible(_text.scrollV() > 1);
    text_board.child("down_btn").setVisible(_text.scrollV() < _text.maxScrollV());
    platform::Clip& track = text_board.clip("track");
    platform::Node& thumb = track.child("thumb");
    track.setVisible(range > 0);
    if (range > 0) thumb.setY((track.height() - thumb.height()) * scrolled_ / range);
}

} // namespace screen
