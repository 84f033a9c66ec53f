#pragma once

#include "app/PlayState.h"

namespace screen {

using Thread = std::vector<engine::TalkData>;

inline bool hasThread(int charaNo) {
    return charaNo == app::PlayState::CHARA_NO_KANO || charaNo == app::PlayState::CHARA_NO_GAL;
}

// The player's messages with that woman, and hers.
inline Thread& threadOf(app::PlayState& state, int charaNo) {
    return charaNo == app::PlayState::CHARA_NO_GAL ? state.talkDataArray2 : state.talkDataArray1;
}

} // namespace screen
