/*
 * Scrolls the chapter map and works the boards of its jump points. _set stores the visited marks
 * and the history, from which _reload builds a chart and its boards. A press only records which
 * drag is held; play_loop follows the pointer once a frame, and glides to an opened board when
 * nothing is dragged. Chart movement goes through scrollTo, which keeps the offset in range and
 * the slider in step.
 */
#include "screen/map/MapField.h"

#include <algorithm>
#include <cmath>

#include "app/Main.h"
#include "engine/MapPro.h"
#include "platform/display/TextField.h"
#include "screen/map/MapChart.h"
#include "screen/map/MapPop.h"

namespace screen {
namespace {

using engine::MapPro;
using platform::Pointer;
using platform::PointerEvent;

constexpr double kWheelStep = 80;
constexpr double kGlideShare = 0.3;

} // namespace

// The first call after a press has nothing to compare with and gives 0, so nothing jumps: heights
// of 100 and then 104 give 0 and 4.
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
    listen(clip_, Pointer::Press, [this](const PointerEvent& event) {
        glideTo_.reset();
        textDrag_ = {isOnText(event), {}};
        // The slider's own listener has to run before this one, since a slider drag that is held
        // already keeps the map from being dragged too.
        mapDrag_ = {!sliderDrag_.held && !textDrag_.held, {}};
    });
    for (const Pointer end : {Pointer::Release, Pointer::Leave}) {
        listen(clip_, end, [this](const PointerEvent&) { mapDrag_ = textDrag_ = {}; });
        // Listens on the owner and not on the map, so the slider stays held when the pointer
        // leaves the map.
        listen(owner_, end, [this](const PointerEvent&) { sliderDrag_ = {}; });
    }
    listen(clip_, Pointer::Wheel, [this](const PointerEvent& event) {
        glideTo_.reset();
        if (isOnText(event)) {
            openBoard()->scrollBy(event.wheel * kWheelStep);
        } else if (chart_) {
            scrollTo(chart_->y() - event.wheel * kWheelStep);
        }
    });
}

void MapField::_remove() {
    listeners_.clear();
}

void MapField::_set(std::span<const int> secInFlgArray, std::span<const int> sequenceArray, int sequenceNo) {
    visited_ = secInFlgArray;
    // sequenceNo is the last entry that counts: 4 keeps five entries, -1 keeps none, and a number
    // past the end keeps them all.
    history_ = sequenceArray.first(std::clamp<std::ptrdiff_t>(sequenceNo + 1, 0, std::ssize(sequenceArray)));
}

void MapField::_reload(int mapNo) {
    if (!MapPro::hasMap(mapNo)) return;
    if (chart_) clip_.removeChild(*chart_);
    chart_ = &clip_.add<MapChart>(clip_.stage(), mapNo);
    clip_.setChildIndex(*chart_, 0);
    chart_->setMask(clip_.child("mask_mc"));
    chart_->reveal(visited_);
    // A chart 400 taller than the display gives -400. One that fits gives 0, which leaves it no
    // room to scroll.
    mapYMin = std::min(DISP_HEIGHT - chart_->height(), 0.0);

    boards_.clear();
    glideTo_.reset();
    for (const auto& [section, no] : *MapPro::getIdouNoArray(mapNo)) {
        if (std::find(history_.begin(), history_.end(), section) != history_.end())
            showJumpPoint(section, no);
    }
    platform::Node& haikei = chart_->child("haikei");
    // MapChart starts with this child hidden like the rest. A tap on it closes whichever board is
    // open.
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
        // The reverse of the sum in scrollTo: with mapYMin at -600, a slider halfway down puts the
        // chart at -300.
        scrollTo(mapYMin * (_slider.y() + sliderDrag_.follow(pointerY)) / SCROLL_HEIGHT);
    } else if (mapDrag_.held) {
        scrollTo(chart_->y() + mapDrag_.follow(pointerY));
    } else if (textDrag_.held && openBoard()) {
        openBoard()->scrollBy(-textDrag_.follow(pointerY));
    } else if (glideTo_) {
        glide();
    }
}

void MapField::showJumpPoint(int section, int no) {
    // The handlers below keep a reference to this board, so boards_ must not move its elements
    // when it grows.
    JumpBoard& board = boards_.emplace_back(chart_->clip("idou" + std::to_string(no)));
    board.point.show();
    board.fill(main, section);
    const platform::Clip& face = board.text_board;
    onMapTap(board.point.child("_btn"), [this, &board] { toggleBoard(&board); });
    onMapTap(face.child("idou_btn"), [this, no] { jump(no); });
    // Read after fill, which may have shortened the text field. A page is one line less than the
    // field, so a line of the old view stays visible.
    const double page = board._text.height() - board._text.linePitch();
    onMapTap(face.child("up_btn"), [&board, page] { board.scrollBy(-page); });
    onMapTap(face.child("down_btn"), [&board, page] { board.scrollBy(page); });
}

void MapField::onMapTap(platform::Node& node, std::function<void()> action) {
    node.on(Pointer::Release, [this, action = std::move(action)](const PointerEvent& event) {
        // A drag ends in a release as well, so isTap has to tell the two apart.
        if (main.isTap(event)) action();
    });
}

void MapField::toggleBoard(JumpBoard* board) {
    if (!owner_.isOpened()) return;
    main.seMaster.playSound(sound::SeRegister::SE_CLICK);
    // Asked before the boards are closed, or a tap on the point of an open board would open it
    // again.
    const bool opens = board && !board->isOpen();
    for (JumpBoard& other : boards_) other.close();
    if (!opens) return;
    board->open();
    chart_->raise(board->point);
    bringIntoView(board->point);
}

JumpBoard* MapField::openBoard() {
    const auto found = std::ranges::find_if(boards_, &JumpBoard::isOpen);
    return found == boards_.end() ? nullptr : &*found;
}

bool MapField::isOnText(const PointerEvent& event) {
    return openBoard() && event.target == &openBoard()->_text;
}

void MapField::bringIntoView(const platform::Node& node) {
    const platform::Rect room = clip_.child("board_room").bounds();
    const platform::Rect wanted = node.bounds();
    // Moves the chart no further than needed. With room from 50 to 550 and a board from 700 to 900
    // on the chart, a chart at 0 goes to -350, one at -800 to -650, and one at -500 stays. If the
    // board is taller than the room, its top wins.
    const double offset = std::max(std::min(chart_->y(), room.bottom() - wanted.bottom()), room.y - wanted.y);
    glideTo_ = std::clamp(std::round(offset), mapYMin, 0.0);
}

void MapField::glide() {
    const double left = *glideTo_ - chart_->y();
    const double step = std::round(left * kGlideShare);
    // With 10 left it moves 3, then 2 of the remaining 7. Near the end the step rounds to 0, and
    // the rest is covered at once, or the glide would never arrive.
    scrollTo(chart_->y() + (step == 0 ? left : step));
    if (step == 0) glideTo_.reset();
}

void MapField::jump(int no) {
    const int section = MapPro::getIdouSection(chart_->mapNo, no);
    // With the flag set, the jump goes ahead without the question.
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
