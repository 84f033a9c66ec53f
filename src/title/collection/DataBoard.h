#pragma once

#include <functional>
#include <span>

#include "platform/display/Clip.h"

namespace app {
class Main;
}

namespace title {

// A board of the collection: a slot for each entry, page by page, with a lock on those not yet reached.
class DataBoard {
public:
    static constexpr int DISP_ICON_NUM = 16;

    // `marks` holds 1 for each unlocked entry and is read afresh at every redraw.
    DataBoard(platform::Clip& clip, app::Main& main, std::span<const int> marks);
    virtual ~DataBoard() = default;

    virtual void _init();
    virtual void _reload();

    platform::Clip& clip;

protected:
    // The player has tapped an unlocked entry.
    virtual void choose(int entry) = 0;
    void onTap(platform::Node& node, std::function<void()> action);
    int slotCount() const;
    int entryAt(int no) const { return pageNo * DISP_ICON_NUM + no; }
    platform::Clip& slot(int no) const { return clip.clip("icon" + std::to_string(no)); }
    bool unlocked(int entry) const { return entry < std::ssize(marks_) && marks_[entry] > 0; }

    app::Main& main;
    int pageNo = 0;

private:
    std::span<const int> marks_;
};

} // namespace title
