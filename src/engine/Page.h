#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

// One step of a section: the picture, the words and everything else that happens as it appears. A
// page is plain data, filled by the story compiler and carried out by Section::loadPage. Its texts
// point into the compiled story, which lives as long as the program.
struct Page {
    static constexpr int SELECT_TYPE_NONE = -1;
    static constexpr int SELECT_TYPE_QUESTION = 0;
    static constexpr int SELECT_TYPE_LIMITQ = 1;
    static constexpr int SELECT_TYPE_TP = 2;
    static constexpr int SELECT_TYPE_ITEM = 3;
    static constexpr int SELECT_NUM_MAX = 4;

    using ChoiceTexts = std::array<std::string_view, SELECT_NUM_MAX>;

    std::string_view picture;        // What frameNo shows, as a picture line (docs/drawing.md).
    std::string_view serifCharaName; // Empty for narration.
    std::string_view serifText;      // Empty when the page opens no dialogue window.
    std::string_view sePlayName;
    std::string_view seStopName;
    std::string_view zavoSerif;
    std::string_view tpTitle;
    ChoiceTexts tpTextVector{};

    double sleepTime = 0; // Seconds after which the page moves on by itself; 0 waits for a tap.
    double vibTime = 1;
    double zoomTime = 1;
    double zoomScale = 2;

    std::int16_t frameNo = 1;
    std::int16_t still = 0;  // The still that the picture shows, from 1; 0 for none.
    std::int16_t bgmNo = -1; // -1 leaves the music as it is, 0 stops it.
    std::int16_t vibLevel = 0;
    std::int16_t zoomPosX = 320;
    std::int16_t zoomPosY = 420;
    std::int16_t selectType = SELECT_TYPE_NONE;
    std::int16_t questionNo = 0;
    std::int16_t itemQNo = -1;
    std::int16_t clearCharaPNo = 0;
    std::int16_t itemNo_get = -1;
    std::int16_t itemNo_use = -1;
    std::int16_t zavoCharaNo = -1; // Shared by all phone commands but the read mark.
    std::int16_t zavoPhoneStat = -1;
    std::int16_t zavoKidokuCharaNo = 0;

    bool bgmFadeFlg = false;
    bool seLoopFlg = false;
    bool seSingleMode = false;
    bool zoomFlg = false;
    bool vibFlg = false;
    bool fadeFlg = false;
    bool zavoOpenFlg = false;
    bool zavoCloseFlg = false;
    bool zavoToTalk = false;
    bool zavoToList = false;
    bool zavoToPhone = false;
    bool zavoOreFlg = false;
    bool zavoKidokuFlg = false;
    bool zavoSSFlg = false;
    bool zavoPhone_oreActionFlg = false;
    bool infobarCloseFlg = false;
    bool fakeLoadFlg = false;

    void setVib(int level, double seconds = 1);
    void setZoom(double scale = 2, double seconds = 1, int x = 320, int y = 420);
    void setBGM(int number, bool fade = false);
    void setPlaySE(std::string_view id, bool loop = false, bool single = false);
    void setStopSE(std::string_view id);

    void zavo_phoneCallFrom(int chara);
    void zavo_phoneCallTo(int chara);
    void zavo_phoneEnd(int chara, bool playerHungUp = false);
    void zavo_phoneTalk(int chara);
    void zavo_getMsg(int chara, std::string_view text);
    // Character 0 sends to the thread that is open.
    void zavo_sendMsgToChara(std::string_view text, int chara = 0);
    void zavo_kidoku(int chara);
    void zavo_open();
    void zavo_close();
    void zavo_toTalk(int chara);
    void zavo_toList();
    void zavo_toPhone(int chara);
    void zavo_ss();

    void item_get(int itemNo);
    void item_use(int itemNo);
    void setTp(std::string_view title, std::string_view first, std::string_view second = {});
    void setQuestion(int number);
    void setLimitQ(int number);
    void setItemQ(int number);
    void setClearCharaPoint(int chara);
    void setFakeLoad();
};

} // namespace engine
