#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/ScenePart.h"

namespace platform {
class Clip;
}

namespace screen {
class PhonePop;
}

namespace engine {

// Passes the story's phone commands on to the phone: its ZAVO threads and its call screen.
class PhoneControl : ScenePart {
public:
    PhoneControl(app::Main& main, GameScene& scene, platform::Clip& clip);
    ~PhoneControl();

    void openPhone();
    // The story then stands still for a moment.
    void closePhone();
    void phone_toTalk(int charaNo);
    void phone_toList();
    void phone_toPhone(int charaNo);
    void phone_addTalk(int charaNo, bool fromPlayer, std::string_view text);
    void setPhoneStat(int stat, int charaNo = 0, bool playerHungUp = false);
    void phone_kidoku(int charaNo);
    void phone_ss();

    const std::unique_ptr<screen::PhonePop> phone;
};

} // namespace engine
