#pragma once

#include <filesystem>

#include "platform/display/Clip.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Shared.h"

namespace platform {

class ClipLibrary;
class DrawingLibrary;

inline constexpr int kFrameRate = 28;

// The display tree with its libraries, its tick and its pointer.
class Stage {
public:
    // The whole of kStageRect fits a screen of this size; what is left over shows what lies around it.
    Stage(const std::filesystem::path& assets, int screenWidth, int screenHeight);
    ~Stage();

    Clip& root() const { return *root_; }
    ClipLibrary& clips() const { return *clips_; }
    const DrawingLibrary& drawings() const { return *drawings_; }
    // What the screen shows, in stage coordinates.
    const Rect& visibleArea() const { return visibleArea_; }
    // As much of a picture as that takes, with a margin for shaking it.
    Rect pictureArea() const;

    // Called in each tick, after timelines and frame scripts.
    Connection onFrame(std::function<void()> listener) {
        return frameListeners_.connect(std::move(listener));
    }
    // Advances timelines, runs frame scripts and frame listeners, and destroys what was removed.
    void tick();
    // Destroys the whole tree.
    void clear();

    // Shows a node that has no parent above the whole tree, for as long as it lives. A press on it is its
    // alone, up to the release.
    void addFloating(Node& node) { floating_.push_back(&node); }
    const std::vector<Node*>& floating() const { return floating_; }

    // Sends a press, release, move or wheel to the topmost node under it; Leave says that the pointer is
    // gone.
    void dispatch(PointerEvent event);
    Point pointer() const { return pointer_; }
    // The root if nothing else is there.
    Node* hitTest(Point point) const;

    // Names the picture lines that may be shown next, likeliest first, in place of those named before.
    void preparePictures(const std::vector<std::string>& lines) {
        comingPictures_.assign(lines.begin(), lines.end());
    }
    // Names the nodes that may show next, all at once, in place of those named before: their art is rendered
    // before other art ahead of need, and their lines of text in the time that frames leave, so that their
    // first showing neither waits for art nor lays out all their text.
    void prepareToShow(std::vector<const Node*> nodes) {
        comingNodes_ = std::move(nodes);
        ++showRequests_;
    }
    const std::vector<const Node*>& comingNodes() const { return comingNodes_; }
    // Changes with each prepareToShow.
    unsigned showRequests() const { return showRequests_; }
    // Everything to draw or to have ready. With `hiddenToo`, also the drawings that are not on show. A list
    // is made at every frame, and `reused` lends it the memory of the last one.
    DisplayList displayList(const Matrix& toPixels, bool hiddenToo = false, DisplayList reused = {}) const;
    // The lines of text of the nodes named by prepareToShow, hidden or not, at the scale at which they will
    // show.
    DisplayList comingText(const Matrix& toPixels) const;
    // Changes whenever a node joins the tree.
    unsigned additions() const { return additions_; }

private:
    friend class Clip;
    friend class Node;

    Node* floatingTarget(const PointerEvent& event);
    void hover(Node* target);
    void destroyRemoved();

    std::unique_ptr<DrawingLibrary> drawings_;
    std::unique_ptr<ClipLibrary> clips_;
    Rect visibleArea_;
    Signal<> frameListeners_;
    Point pointer_;
    std::vector<Node*> hovered_; // the node under the pointer and the clips around it
    std::vector<Node*> floating_;
    Node* pressedFloating_ = nullptr;
    std::vector<Shared<std::string>> comingPictures_;
    unsigned additions_ = 0;
    std::vector<std::unique_ptr<Node>> removed_;
    std::vector<const Node*> comingNodes_;
    unsigned showRequests_ = 0;
    std::unique_ptr<Clip> root_;
};

} // namespace platform
