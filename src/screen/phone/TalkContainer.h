#pragma once

#include <memory>
#include <vector>

#include "platform/display/Clip.h"

namespace screen {

class TalkBox;

// The column of a thread's bubbles, in the order of its messages.
class TalkContainer {
public:
    enum Align { ALIGN_LEFT, ALIGN_RIGHT };

    explicit TalkContainer(platform::Clip& clip) : clip(clip) {}

    // Puts a bubble below the last one.
    void _entry(std::unique_ptr<TalkBox> obj, Align align, double margin_top);
    // Labels the bubbles up to that index as read. The thread may be longer than the column.
    void kidoku(int kidokuNo);
    void _clear();

    platform::Clip& clip;

private:
    std::vector<TalkBox*> objArray;
};

} // namespace screen
