#include "dialogs/PopUp.h"

#include "app/Main.h"
#include "platform/display/Artwork.h"

namespace dialogs {

namespace {

constexpr double kParkedX = 5000;
// Wide enough to cover any screen wherever a dialog stands, and while the scene shakes.
constexpr double kGuardMargin = 1000;

} // namespace

PopUp::PopUp(app::Main& main, const std::string& symbol, double openSec, double closeSec, FadeType fadeType,
             int posX, int posY)
    : Clip(main.stage(), symbol),
      main(main),
      openSec(openSec),
      closeSec(closeSec),
      fadeType(fadeType),
      posX(posX),
      posY(posY) {
    // Named, so that a search of its scene for a child of the scene's own does not end inside a dialog.
    setName(symbol.substr(symbol.rfind('/') + 1));
    setChildIndex(add<platform::Box>(stage(), platform::kStageRect.grown(kGuardMargin)), 0);
    // A closed dialog is hidden, and what loops in it can wait until it opens again.
    standStillWhileHidden();
    hide();
    setX(kParkedX);
}

void PopUp::_remove() {
    listeners_.clear();
}

void PopUp::_open() {
    setX(posX);
    setY(posY);
    stat = STAT_OPENING;
    fadeCnt = 0;
    show();
    setAlpha(fadesIn() ? 0 : 1);
}

void PopUp::call_opened() {
    stat = STAT_OPENED;
    setAlpha(1);
}

void PopUp::_close() {
    stat = STAT_CLOSING;
    setAlpha(1);
}

void PopUp::call_closed() {
    setX(kParkedX);
    stat = STAT_CLOSED;
    hide();
    setAlpha(fadesOut() ? 0 : 1);
}

void PopUp::play_loop() {
    if (stat == STAT_OPENING) {
        const double done = countFrame(openSec);
        if (fadesIn()) setAlpha(done);
        if (done == 1) call_opened();
    }
    // A closing that call_opened has started counts this frame too.
    if (stat == STAT_CLOSING) {
        const double done = countFrame(closeSec);
        if (fadesOut()) setAlpha(1 - done);
        if (done == 1) call_closed();
    }
}

platform::Node* PopUp::hitInside(platform::Point onStage, const platform::Matrix& toStage) {
    Node* target = Clip::hitInside(onStage, toStage);
    if (!target || stat != STAT_CLOSING || !letsGo_) return target;
    for (const Node* part = target; part != this; part = part->parent()) {
        if (!part->name().empty()) return target;
    }
    return nullptr;
}

double PopUp::countFrame(double seconds) {
    const double frames = seconds * app::Main::FRAME_RATE;
    if (++fadeCnt < frames) return fadeCnt / frames;
    fadeCnt = 0;
    return 1;
}

void PopUp::showAdFrame(int number, bool shown) {
    const std::string name = "waku" + std::to_string(number);
    for (const std::string& path : {name, "_in." + name}) {
        if (Node* frame = find(path)) frame->setVisible(shown);
    }
}

void PopUp::onTap(std::string_view path, Action action) {
    onPointer(path, platform::Pointer::Release, [this, action = std::move(action)](const auto& event) {
        if (main.isTap(event)) action();
    });
}

void PopUp::onTapWhileOpen(std::string_view path, Action action) {
    onTap(path, [this, action = std::move(action)] {
        if (isOpened()) action();
    });
}

void PopUp::onPress(std::string_view path, Action action) {
    onPointer(path, platform::Pointer::Press, [action = std::move(action)](const auto&) { action(); });
}

void PopUp::onPointer(std::string_view path, platform::Pointer type, platform::PointerListener listener) {
    Node& target = path == kWholeDialog ? *this : child(path);
    listeners_.push_back(target.listen(type, std::move(listener)));
}

void PopUp::playSound(std::string_view id) {
    main.seMaster.playSound(id);
}

void PopUp::showLayout() {
    gotoAndStop(main.sinsaCheck() ? 1 : 2);
}

} // namespace dialogs
