#pragma once

#include "platform/display/Clip.h"

namespace app {
struct PlayState;
}

namespace screen {

// ZAVO's list of threads: a row for each woman, with the start of the last message and a mark if the player
// has yet to see it.
class PhoneListPage {
public:
    static constexpr std::size_t DISP_TEXT_LENGTH = 11;

    PhoneListPage(platform::Clip& clip, app::PlayState& state);

    void _reload();

private:
    void showRow(platform::Clip& row, int charaNo);

    platform::Clip& clip_;
    app::PlayState& state_;
};

} // namespace screen
