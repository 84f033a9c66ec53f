#pragma once

namespace screen {

// The life of a part of the story screen that comes and goes.
enum Stat { STAT_CLOSED, STAT_OPENING, STAT_OPENED, STAT_CLOSING };

inline bool isUp(Stat stat) {
    return stat == STAT_OPENING || stat == STAT_OPENED;
}

} // namespace screen
