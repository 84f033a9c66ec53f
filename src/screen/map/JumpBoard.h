#pragma once

#include "platform/display/Clip.h"

namespace app {
class Main;
}

namespace screen {

// The board that a jump point opens: the whole text of its section, which scrolls, and the gauges as they
// stood when the section was entered.
class JumpBoard {
public:
    explicit JumpBoard(platform::Clip& point);

    void fill(app::Main& main, int sectionNo);
    bool isOpen() const;
    void open();
    void close();
    // Positive is towards the end of the text. Distances too short for a line add up.
    void scrollBy(double distance);

    platform::Clip& point;
    platform::Clip& text_board;
    platform::TextField& _text;

private:
    // Fits the board to a text shorter than its window, from the edge that faces the card.
    void fitToText();

    double scrolled_ = 0;
    const double fullTextHeight_;
    const double boardY_;
};

} // namespace screen
