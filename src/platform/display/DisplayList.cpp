#include "platform/display/DisplayList.h"

namespace platform {

void DisplayList::add(const Node* owner, int part, DisplayItem::Content content, const Rect& box,
                      const DrawState& state) {
    items.push_back({owner, part, std::move(content), box, state});
}

} // namespace platform
