#pragma once

#include "platform/display/Clip.h"

namespace screen {

// A message in a bubble that fits it. Its origin is halfway down the bubble.
class TalkBox : public platform::Clip {
public:
    static constexpr double WIDTH_MAX = 280;

    // She has read this message.
    virtual void kidoku() {}

protected:
    TalkBox(platform::Stage& stage, const std::string& symbol);
    void fit(const std::string& str);

    platform::Node& _fukidashi;
    platform::TextField& talk_txt;
};

// Her bubble, which grows to the right of her icon.
class TalkBox_C : public TalkBox {
public:
    TalkBox_C(platform::Stage& stage, int charaNo);

    void writeText(const std::string& str);
};

// The player's bubble, which grows to the left and has the read label beside it.
class TalkBox_S : public TalkBox {
public:
    explicit TalkBox_S(platform::Stage& stage);

    void writeText(const std::string& str, bool kidokuFlg = false);
    void kidoku() override { status_txt.show(); }

private:
    platform::Node& status_txt;
    const double rightEdge_;
};

} // namespace screen
