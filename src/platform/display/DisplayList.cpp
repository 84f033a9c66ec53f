/*
 * Appends each new item at the end and then moves its content in, so the order of calls is the
 * order of painting.
 */
#include "platform/display/DisplayList.h"

namespace platform {

void DisplayList::add(const Node* owner, int part, DisplayItem::Content content, const Rect& box,
                      const DrawState& state) {
    items.emplace_back(DisplayItem{.owner = owner, .part = part, .box = box, .state = state}).content =
        std::move(content);
}

} // namespace platform
