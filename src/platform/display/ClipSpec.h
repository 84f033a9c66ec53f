#pragma once

#include <limits>
#include <map>

#include "platform/display/Node.h"
#include "platform/display/Track.h"

namespace platform {

struct ScriptStep {
    enum class Verb { Stop, Play, Show, Hide, Goto, Hold, Pass, Call };

    Verb verb;
    std::string operand; // a child or a cue; empty for the clip itself
    int frame = 0;       // where a jump goes
};

// One child as its clip's file lays it out.
struct ChildSpec {
    bool presentOn(int frame) const { return frame >= firstFrame && frame <= lastFrame; }

    std::function<std::unique_ptr<Node>(Stage&)> make;
    std::string name;
    std::string mask;
    std::array<double, kPropertyCount> values{0, 0, 1, 1, 0, 1};
    std::map<Property, Track> tracks;
    Point origin;
    double detail = 1; // of the screen's resolution that its art is rendered at
    int firstFrame = 1;
    int lastFrame = std::numeric_limits<int>::max();
    bool hidden = false;
    bool input = true;
};

// A clip's file, read and checked. All instances of the clip share it.
struct ClipSpec {
    std::string symbol;
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;
    std::map<int, std::vector<ScriptStep>> scripts;
    std::vector<ChildSpec> children;
};

} // namespace platform
