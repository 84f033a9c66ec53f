#include "screen/map/MapField.h"

#include <algorithm>

#include "app/Main.h"
#include "engine/MapPro.h"
#include "engine/Section.h"
#include "platform/display/TextField.h"
#include "screen/CharaGauge.h"
#include "screen/SerifText.h"
#include "screen/map/MapChart.h"
#include "screen/map/MapPop.h"

namespace screen {
namespace {

using engine::MapPro;
using platform::Pointer;
using platform::PointerEvent;

constexpr int kBoardClosedFrame = 1;
constexpr int kBoardOpenFrame = 2;
constexpr int kLastSingleGaugeSection = 219;
constexpr double kWheelStep = 80;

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

int MapField::Drag::follow(int y) {
    const int moved = y - lastY.value_or(y);
    lastY = y;
    return moved;
}

MapField::MapField(platform::Clip& clip, app::Main& main, MapPop& owner)
    : clip_(clip), main(main), owner_(owner), _slider(clip.child("scroll_bar._slider")) {}

void MapField::_init() {
    const auto listen = [this](platform::Node& node, Pointer type, platform::PointerListener listener) {
        listeners_.push_back(node.listen(type, std::move(listener)));
    };
    listen(_slider, Pointer::Press, [this](const PointerEvent&) { sliderDrag_ = {true, {}}; });
    listen(clip_, Pointer::Press, [this](const PointerEvent&) { mapDrag_ = {!sliderDrag_.held, {}}; });
    for (const Pointer end : {Pointer::Release, Pointer::Leave}) {
        listen(clip_, end, [this](const PointerEvent&) { mapDrag_ = {}; });
        listen(owner_, end, [this](const PointerEvent&) { mapDrag_ = sliderDrag_ = {}; });
    }
    listen(clip_, Pointer::Wheel, [this](const PointerEvent& event) {
        if (chart_) scrollTo(chart_->y() - event.wheel * kWheelStep);
    });
}

void MapField::_remove() {
    listeners_.clear();
}

void MapField::_set(std::span<const int> secInFlgArray, std::span<const int> sequenceArray, int sequenceNo) {
    visited_ = secInFlgArray;
    history_ = sequenceArray.first(std::clamp<std::ptrdiff_t>(sequenceNo + 1, 0, std::ssize(sequenceArray)));
}

void MapField::_reload(int mapNo) {
    if (!MapPro::hasMap(mapNo)) return;
    if (chart_) clip_.removeChild(*chart_);
    chart_ = &clip_.add<MapChart>(clip_.stage(), mapNo);
    clip_.setChildIndex(*chart_, 0);
    chart_->setMask(clip_.child("mask_mc"));
    chart_->reveal(visited_);
    mapYMin = std::min(DISP_HEIGHT - chart_->height(), 0.0);

    jumpPoints_.clear();
    for (const auto& [section, no] : *MapPro::getIdouNoArray(mapNo)) {
        if (std::find(history_.begin(), history_.end(), section) != history_.end())
            showJumpPoint(section, no);
    }
    platform::Node& haikei = chart_->child("haikei");
    haikei.show();
    onMapTap(haikei, [this] { toggleBoard(nullptr); });

    const bool current = mapNo == main.chapterNo;
    if (current) chart_->placeMarker(main.sectionNo);
    scrollTo(current ? static_cast<int>(DISP_HEIGHT / 2 - chart_->marker.y()) : 0);
}

void MapField::play_loop() {
    if (!chart_) return;
    const int pointerY = static_cast<int>(clip_.pointer().y);
    if (sliderDrag_.held) {
        scrollTo(mapYMin * (_slider.y() + sliderDrag_.follow(pointerY)) / SCROLL_HEIGHT);
    } else if (mapDrag_.held) {
        scrollTo(chart_->y() + mapDrag_.follow(pointerY));
    }
}

void MapField::showJumpPoint(int section, int no) {
    platform::Clip& point = chart_->clip("idou" + std::to_string(no));
    point.show();
    jumpPoints_.push_back(&point);
    fillBoard(point.clip("text_board"), section);
    onMapTap(point.child("_btn"), [this, &point] { toggleBoard(&point); });
    onMapTap(point.child("text_board.idou_btn"), [this, no] { jump(no); });
}

void MapField::fillBoard(platform::Clip& board, int section) {
    board.text("_text").setHtml(changeTextNameFont(transcript(*engine::Section::create(section, main))));

    CharaGauge gauge(board.clip("chara_gauge"));
    const platform::amf::Object& snapshot = main.so_section[section]->data;
    if (snapshot.get("initFlg").toInt() < 1) {
        gauge.clip.hide();
        return;
    }
    app::PlayState saved;
    saved.readSnapshot(snapshot);
    gauge._init(section <= kLastSingleGaugeSection ? 1 : 2, saved.gaugePoint);
}

void MapField::onMapTap(platform::Node& node, std::function<void()> action) {
    node.on(Pointer::Release, [this, action = std::move(action)](const PointerEvent& event) {
        if (main.isTap(event)) action();
    });
}

void MapField::toggleBoard(platform::Clip* point) {
    if (!owner_.isOpened()) return;
    main.seMaster.playSound(sound::SeRegister::SE_CLICK);
    const bool opens = point && point->currentFrame() == kBoardClosedFrame;
    for (platform::Clip* other : jumpPoints_) other->gotoAndStop(kBoardClosedFrame);
    if (!opens) return;
    point->gotoAndStop(kBoardOpenFrame);
    chart_->raise(*point);
}

void MapField::jump(int no) {
    const int section = MapPro::getIdouSection(chart_->mapNo, no);
    if (main.loadOptionNGFlg != 0) {
        owner_.idouSection(section);
        return;
    }
    main.seMaster.playSound(sound::SeRegister::SE_CLICK);
    owner_.openLoadKakuninPop(section);
}

void MapField::scrollTo(double offset) {
    chart_->setY(std::clamp(offset, mapYMin, 0.0));
    // A chart that fits the window has no range to divide by.
    _slider.setY(mapYMin < 0 ? SCROLL_HEIGHT * chart_->y() / mapYMin : 0);
}

} // namespace screen
