#pragma once

#include <gmock/gmock.h>

#include "dialogs/PopUp.h"
#include "engine/GameScene.h"
#include "engine/Section.h"
#include "platform/display/TextField.h"
#include "player/Finger.h"
#include "support/Game.h"

namespace support {

// A game whose story stands still, so that a test can open dialogs over it and count their frames.
class Dialogs : public testing::Test, public Game {
protected:
    // The section must be resting on a page by then, with no card of its own but that of an AT chain.
    engine::GameScene& restAt(int sectionNo) {
        engine::GameScene& scene = startAt(sectionNo);
        step(kSettleFrames);
        if (scene.atStart_pop) scene.closeATStartPop();
        step(kSettleFrames);
        return scene;
    }

    // -1 if it never holds.
    int framesUntil(const std::function<bool()>& condition) {
        for (int frames = 0; frames < kMostFrames; ++frames) {
            if (condition()) return frames;
            step();
        }
        return -1;
    }
    int framesToOpen(const dialogs::PopUp& dialog) {
        return framesUntil([&] { return dialog.isOpened(); });
    }
    int framesToClose(const dialogs::PopUp& dialog) {
        return framesUntil([&] { return dialog.isClosed(); });
    }

    // False if no finger could reach that child.
    static bool touch(const platform::Clip& dialog, std::string_view path) {
        return autoplay::tap(dialog, path);
    }
    int timesPlayed(const std::string& sound) { return host().audio.timesPlayed(sound); }

    static constexpr platform::Point kCentre{320, 480};

private:
    static constexpr int kSettleFrames = 90;
    static constexpr int kMostFrames = 2000;
};

} // namespace support
