#pragma once

#include <string>
#include <utility>

namespace engine {

// One message of a ZAVO thread: who sent it (0 is the player), its text, and whether the player has
// seen it on the talk page.
class TalkData {
public:
    TalkData(int charaNo, std::string msg, int charaKidokuFlg = 0)
        : charaNo(charaNo), msg(std::move(msg)), charaKidokuFlg(charaKidokuFlg) {}

    int getCharaNo() const { return charaNo; }
    const std::string& getMsg() const { return msg; }
    bool isCharaKidoku() const { return charaKidokuFlg == 1; }
    void upCharaKidokuFlg() { charaKidokuFlg = 1; }

    bool operator==(const TalkData&) const = default;

private:
    int charaNo;
    std::string msg;
    int charaKidokuFlg;
};

} // namespace engine
