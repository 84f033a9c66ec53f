#pragma once

#include <map>
#include <string_view>

#include "platform/display/Node.h"

namespace platform {

class TextField;
struct ChildSpec;
struct ClipSpec;
struct ScriptStep;

// A node with children and a timeline, built from a file under assets/clips (docs/clips.md).
//
// A class that code creates (a scene, a dialog) derives from Clip and names its file. A class for a child
// that a file places (a gauge, a phone page) holds a reference to that child instead. Every child that a file
// names lives as long as its clip, so such references stay good.
class Clip : public Node {
public:
    // An empty container.
    explicit Clip(Stage& stage);
    // Runs the scripts of frame 1, children first. Throws ContentError for an unknown or broken clip.
    Clip(Stage& stage, const std::string& symbol);
    Clip(Stage& stage, const ClipSpec& design);
    ~Clip() override;

    // The file that it was built from, or "".
    const std::string& symbol() const;

    // Frames count from 1. A goto is clamped and runs the target's script, whose stop wins, unless the clip
    // is on that frame already.
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    bool playing() const { return playing_; }
    void play() { setPlaying(true); }
    void stop() { playing_ = false; }
    void gotoAndPlay(int frame) { go(frame, true); }
    void gotoAndStop(int frame) { go(frame, false); }
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    int frameOf(std::string_view label) const;
    // Answers `call name` in the scripts of this clip and of those inside it.
    void onCue(const std::string& name, std::function<void()> handler) { cues_[name] = std::move(handler); }
    // For a clip that matters only while it is shown, such as a dialog: while it is hidden, its timeline and
    // those inside it stand still, and their scripts wait.
    void standStillWhileHidden() { stillWhileHidden_ = true; }
    // The cues that the scripts of this clip and of those inside it call and that nothing around them
    // answers, each named with its file, as a check finds them once the owners have registered their own.
    std::vector<std::string> unansweredCues() const;

    // Finds by a name or a path ("_in.gauge"), looking through unnamed clips and preferring what is on the
    // current frame. Null if there is none.
    Node* find(std::string_view path) const;
    // These throw ContentError if there is no such child of that kind.
    template <typename T = Node>
    T& child(std::string_view path) const {
        T* found = dynamic_cast<T*>(find(path));
        if (!found) missing(path);
        return *found;
    }
    Clip& clip(std::string_view path) const { return child<Clip>(path); }
    TextField& text(std::string_view path) const;
    // Back to front, as a copy that stays good until the end of the tick.
    std::vector<Node*> children() const;

    // Adds on top.
    template <typename T>
    T& addChild(std::unique_ptr<T> child) {
        return static_cast<T&>(adopt(std::move(child)));
    }
    template <typename T, typename... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // Takes it off at once and destroys it at the end of the tick, so it may remove itself.
    void removeChild(Node& child);
    void removeChildren();
    int childIndex(const Node& child) const;
    void setChildIndex(Node& child, int index);
    void raise(Node& child);

    // With this off the clip itself is the target of any press inside it. With setMouseEnabled(false) its
    // unnamed artwork takes none.
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
    // Turns both switches off.
    void ignoreInput();

    Rect localBounds() const override;

protected:
    void emit(DisplayList& list, const DrawState& state) const override;
    Node* hitInside(Point onStage, const Matrix& toStage) override;
    Clip* asClip() override { return this; }

private:
    friend class Stage;

    struct Placed {
        const ChildSpec* placement;
        Node* node;
    };

    [[noreturn]] void missing(std::string_view path) const;
    Node* findName(std::string_view name, bool presentOnly) const;
    Node& adopt(std::unique_ptr<Node> child);
    void place(const ChildSpec& placement);
    void go(int frame, bool playing);
    void showFrame(int frame);
    void rewind();
    void advance(std::vector<Clip*>& entered);
    void setPlaying(bool playing);
    void wake();
    void runDueScript();
    void run(const ScriptStep& step);
    void cue(const std::string& name);

    const ClipSpec* design_;
    std::vector<std::unique_ptr<Node>> children_;
    // Those that are clips, in the same order. The tick visits only these, and not every child's memory.
    std::vector<Clip*> childClips_;
    std::vector<Placed> placed_;
    std::map<std::string, std::function<void()>> cues_;
    int frame_ = 1;
    bool playing_ = true;
    // Nothing in it moved at the last tick, nor has anything been started, placed or added in it since.
    bool still_ = false;
    bool stillWhileHidden_ = false;
    bool scriptDue_ = false;
    bool mouseChildren_ = true;
};

} // namespace platform
