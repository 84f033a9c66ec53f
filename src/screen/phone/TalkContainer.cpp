/*
 * Stacks bubbles downwards. The clip owns them and objArray only points at them, so _clear has to
 * empty both together.
 */
#include "screen/phone/TalkContainer.h"

#include "screen/phone/TalkBox.h"

namespace screen {
namespace {

constexpr double kLeftX = -10;
constexpr double kRightX = 420;

} // namespace

void TalkContainer::_entry(std::unique_ptr<TalkBox> obj, Align align, double margin_top) {
    const double top = objArray.empty() ? 0 : objArray.back()->y() + objArray.back()->height() / 2;
    // Positions are centres: after a bubble at 50 with height 40, a gap of 20 and a height of 60
    // give 70 + 20 + 30 = 120.
    obj->setPosition({align == ALIGN_LEFT ? kLeftX : kRightX, top + margin_top + obj->height() / 2});
    objArray.push_back(&clip.addChild(std::move(obj)));
}

void TalkContainer::kidoku(int kidokuNo) {
    for (int i = 0; i <= kidokuNo && i < std::ssize(objArray); ++i) objArray[i]->kidoku();
}

void TalkContainer::_clear() {
    clip.removeChildren();
    objArray.clear();
}

} // namespace screen
