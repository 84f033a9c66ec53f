#include "dialogs/LogPop.h"

#include <algorithm>

#include "app/Main.h"
#include "dialogs/Backlog.h"
#include "engine/GameScene.h"
#include "platform/display/TextField.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

namespace {

using platform::Pointer;

// A long history would otherwise leave a pointer too small to hold.
constexpr double kLeastPointerHeight = 56;
constexpr int kLinesPerNotch = 3;

} // namespace

LogPop::LogPop(app::Main& main, engine::GameScene& scene)
    : PopUp(main, "dialogs/LogPop", 0.5, 0.5),
      scene(scene),
      log_text(text("log_text")),
      scroll_bar(child("scroll_bar")),
      scroll_pointer(child("scroll_pointer")) {}

void LogPop::_init() {
    onTapWhileOpen("close_btn", [this] {
        playSound(SeRegister::SE_CLICK);
        scene.closeLogPop();
    });
    onPress("up_btn", [this] { scrollTo(log_text.scrollV() - 1); });
    onPress("down_btn", [this] { scrollTo(log_text.scrollV() + 1); });
    onPress("scroll_pointer", [this] { dragY_ = pointer().y; });
    for (const Pointer letGo : {Pointer::Release, Pointer::Leave}) {
        onPointer(kWholeDialog, letGo, [this](const auto&) { dragY_.reset(); });
    }
    onPointer(kWholeDialog, Pointer::Wheel, [this](const auto& event) {
        scrollTo(log_text.scrollV() + static_cast<int>(event.wheel * kLinesPerNotch));
    });

    // The text takes the whole height of a tall screen.
    for (const char* name : {"logo", "log_text", "kakushi_up"}) child(name).moveBy(0, main.stdY);
    for (const char* name : {"close_btn", "kakushi_down"}) child(name).moveBy(0, -main.stdY);
    log_text.setHeight(log_text.height() - 2 * main.stdY);
}

void LogPop::_open() {
    PopUp::_open();
    dragY_.reset();
    const int columns = static_cast<int>(log_text.width() / log_text.style().size);
    log_text.setHtml(backlogHtml(main, scene.section.get(), columns));
    const double lines = log_text.numLines();
    const double inView = lines - log_text.maxScrollV() + 1;
    const double share = inView < lines ? inView / lines : 1;
    scroll_pointer.setHeight(std::max(share * scroll_bar.height(), kLeastPointerHeight));
    scrollTo(log_text.maxScrollV());
}

void LogPop::play_loop() {
    PopUp::play_loop();
    if (isOpened() && dragY_) dragPointer();
}

void LogPop::scrollTo(int line) {
    log_text.setScrollV(std::clamp(line, 1, log_text.maxScrollV()));
    child("kakushi_up").setVisible(log_text.scrollV() > 1);
    child("kakushi_down").setVisible(log_text.scrollV() < log_text.maxScrollV());
    if (!dragY_) placePointer();
}

double LogPop::scrollMoveMax() const {
    return scroll_bar.height() - scroll_pointer.height();
}

void LogPop::placePointer() {
    const int range = log_text.maxScrollV() - 1;
    const double along = range > 0 ? (log_text.scrollV() - 1.0) / range : 0;
    scroll_pointer.setY(scroll_bar.y() + along * scrollMoveMax());
}

void LogPop::dragPointer() {
    const double moved = pointer().y - *dragY_;
    if (moved == 0 || scrollMoveMax() <= 0) return;
    dragY_ = pointer().y;
    const double along =
        std::clamp((scroll_pointer.y() + moved - scroll_bar.y()) / scrollMoveMax(), 0.0, 1.0);
    scroll_pointer.setY(scroll_bar.y() + along * scrollMoveMax());
    scrollTo(static_cast<int>(along * log_text.maxScrollV()));
}

} // namespace dialogs
