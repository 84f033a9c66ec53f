#pragma once

#include <gmock/gmock.h>

#include "engine/GameScene.h"
#include "player/Finger.h"
#include "player/Player.h"
#include "support/Game.h"

namespace support {

// The game with a player at it, who acts by taps alone.
class Play : public Game {
public:
    using Branches = std::vector<std::pair<int, int>>; // A section, and the branch to take there.

    // The story scene on show, in normal play or in a replay.
    engine::GameScene& scene() { return dynamic_cast<engine::GameScene&>(*main().sceneChanger.nowScene()); }
    int pageNo() { return scene().section->nowPageNo; }

    // Seats a new player, who will take these branches.
    void choose(const Branches& branches) {
        autoplay::Plan plan;
        for (const auto& [sectionNo, branch] : branches) plan.add(sectionNo, branch);
        player_.emplace(main(), plan);
        player_->onEvent = [this](const std::string& event) { events.push_back(event); };
    }

    // Each of these throws if the player gets stuck, or reaches an ending first.
    void playUntil(const std::function<bool()>& done) {
        if (!player_) choose({});
        while (!done()) {
            if (player_->stuck() || player_->ending()) {
                throw std::runtime_error("stopped in section " + std::to_string(main().sectionNo) + " at " +
                                         player_->view());
            }
            step();
            if (!done()) player_->play();
        }
        player_->watch();
    }
    void playTo(int sectionNo) {
        playUntil([&] { return main().sectionNo == sectionNo && !main().sceneChanger.loadingMC(); });
    }
    // Stops as soon as that dialog is the topmost.
    void playTo(const std::string& dialog) {
        playUntil([&] { return player_->view() == dialog; });
    }
    int playToEnding() {
        playUntil([&] { return player_->ending().has_value(); });
        return *player_->ending();
    }

    // Lets the screen come to rest, then taps a child of a clip where a finger could.
    void press(const platform::Clip& owner, std::string_view path) {
        step(2 * app::Main::FRAME_RATE);
        stepUntil([&] { return autoplay::reachablePoint(owner.child(path)).has_value(); });
        if (!autoplay::tap(owner, path)) throw std::runtime_error("cannot reach " + std::string(path));
    }

    std::vector<int> history() {
        const auto& steps = main().sequenceArray;
        return {steps.begin(), steps.begin() + main().sequenceNo + 1};
    }

    std::vector<std::string> events;

private:
    std::optional<autoplay::Player> player_;
};

class PlayTest : public testing::Test, public Play {};

} // namespace support
