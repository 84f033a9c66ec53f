#pragma once

#include <string>

namespace platform {
class Clip;
class TextField;
} // namespace platform

namespace dialogs {

// One answer of a question: a round bubble that fits itself to its text, swells into view, and fades at once
// if it is passed over or after a moment if it is chosen.
class Sentakushi {
public:
    static constexpr int SIZE_MIN = 120;
    static constexpr int kSizeMax = 250; // SIZE_MAX is taken by the C library.

    enum class Effect { Cursor, Burst };

    explicit Sentakushi(platform::Clip& clip);

    platform::Clip& clip() const { return clip_; }
    // The diameter that its text gave it.
    int size() const { return size_; }

    void setText(const std::string& text);
    void clearText();
    void _open();
    void select(Effect effType = Effect::Cursor);
    void notSelect();
    void play_loop();

private:
    enum class State { Idle, Appearing, Fading, Chosen };

    void adjustFontSize();
    void adjustBtnSize(int size);

    platform::Clip& clip_;
    platform::Clip& _in;
    platform::TextField& sentakushi_text;
    double fullFontSize_;
    int size_ = SIZE_MIN;
    State state_ = State::Idle;
    int dispCnt = 0;
};

} // namespace dialogs
