/*
 * Drives the phone on a bare scene: its opening and closing, the list of threads, the read marks,
 * the scrolling column of bubbles and the call sounds. Messages go in through the Smapho inside
 * PhonePop, and results are read back from the clips. Opening, closing and scrolling advance with
 * run, while read marks and list rows change within the call itself.
 */
#include "engine/Characters.h"
#include "screen/Layout.h"
#include "screen/phone/PhonePop.h"

namespace screen {
namespace {

using engine::kGal;
using engine::kKano;
using testing::ElementsAre;

struct Phone : testing::Test, support::Layout {
    platform::Clip& page(const std::string& path) { return phone.clip.clip("smapho_mc." + path); }
    platform::Clip& column() { return page("talk_mc._in._container"); }
    platform::Clip& bubble(int index) {
        return dynamic_cast<platform::Clip&>(*column().children().at(index));
    }
    bool read(int index) { return bubble(index).child("status_txt").visible(); }
    bool unseen(const std::string& row) { return page("list_mc." + row).child("midoku_mark").visible(); }
    void openThread(int charaNo) {
        zavo.openTalkPage(charaNo, true);
        run(phone, 10);
    }

    // The clip and Main come from the Layout base, which is built before any member. The reference
    // below needs the phone to exist first.
    PhonePop phone{clip("phone_pop"), main(), main().seMaster};
    Smapho& zavo = phone.smapho;
};

TEST_F(Phone, StaysActiveUntilItsNinthClosingTick) {
    phone._open();
    EXPECT_FALSE(phone.clip.shown());
    run(phone, 9);
    EXPECT_TRUE(phone.clip.shown());
    EXPECT_EQ(phone.clip.currentFrame(), 10);
    phone._close();
    run(phone, 8);
    EXPECT_TRUE(phone._isActive());
    run(phone, 1);
    EXPECT_FALSE(phone._isActive());
    EXPECT_FALSE(phone.clip.shown());
}

TEST_F(Phone, TheListShowsElevenUnitsAndWhatIsUnseen) {
    openThread(kKano);
    // Eleven characters fit a row whole; a twelfth is cut off and replaced by "...".
    for (const auto& [message, row] : {std::pair{"あいうえおかきくけこさ", "あいうえおかきくけこさ"},
                                       {"あいうえおかきくけこさし", "あいうえおかきくけこさ..."}}) {
        zavo.addTalkData(kGal, false, message);
        EXPECT_EQ(page("list_mc.list2").text("msg_text").text(), row);
    }
    // Kano's thread is open, so her message counts as seen, while the other thread's stays marked.
    // That second row is filled in even while it is hidden, and mode 2 brings it out.
    zavo.addTalkData(kKano, false, "ねえ");
    EXPECT_FALSE(unseen("list1"));
    EXPECT_TRUE(unseen("list2"));
    EXPECT_FALSE(page("list_mc.list2").visible());

    main().changeSmaphoMode(2);
    openThread(kGal);
    EXPECT_TRUE(page("list_mc.list2").visible());
    EXPECT_FALSE(unseen("list2"));
}

TEST_F(Phone, HisMessagesAreReadWhenSheReadsOrAnswers) {
    openThread(kGal);
    zavo.addTalkData(0, true, "ひとつめ");
    // Reading by one girl must not mark messages in the other's thread.
    zavo.kidokuTalkData(kKano);
    EXPECT_FALSE(read(0));
    zavo.kidokuTalkData(kGal);
    EXPECT_TRUE(read(0));

    zavo.addTalkData(0, true, "ふたつめ");
    // Her answer marks what came before it, bubble 1, but not bubble 3, which is sent after it.
    zavo.addTalkData(kGal, false, "なに");
    zavo.addTalkData(0, true, "みっつめ");
    EXPECT_TRUE(read(1));
    EXPECT_FALSE(read(3));
    // The memory is indexed by character and holds the last message read when she last read or
    // answered: 1 for this thread, and -1 where nothing was read.
    EXPECT_THAT(main().kidokuMemory, ElementsAre(-1, -1, 1));
}

TEST_F(Phone, SheCanReadAThreadThatHasNoBubblesYet) {
    // The messages are put straight into Main's data, so the read mark has to be kept until the
    // bubbles are made.
    main().talkDataArray1 = {{engine::kOre, "おはよう"}, {engine::kOre, "起きてる？"}};
    zavo.kidokuTalkData(kKano);
    openThread(kKano);
    EXPECT_TRUE(read(1));
}

TEST_F(Phone, AThreadReopenedWhileClosingStaysOpen) {
    openThread(kKano);
    zavo.closeTalkPage(true);
    // Two ticks leave the closing unfinished; it must not go on to hide the page once it is open
    // again.
    run(phone, 2);
    openThread(kKano);
    EXPECT_TRUE(page("talk_mc").visible());
}

TEST_F(Phone, BubblesFitTheirTextAndTheColumnFollowsTheLast) {
    openThread(kKano);
    const double home = column().y();
    zavo.addTalkData(kKano, false, "きのうは楽しかったね。次の土曜も、同じ場所で");
    zavo.addTalkData(0, true, "誰と？");
    run(phone, 5);
    EXPECT_EQ(column().y(), home);
    // A long text wraps in a bubble 340 wide, and a short one gets its own width plus 60.
    EXPECT_DOUBLE_EQ(bubble(0).child("_fukidashi").width(), 340);
    EXPECT_NEAR(bubble(1).child("_fukidashi").width(), bubble(1).text("talk_txt").textWidth() + 60, 1);
    EXPECT_NEAR(bubble(1).bounds().y - bubble(0).bounds().bottom(), 20, 0.01);

    for (int i = 0; i < 4; ++i) zavo.addTalkData(0, true, "ねえ");
    run(phone, 2);
    // The column climbs 15 pixels a tick and stops when its lower end reaches the bottom of the
    // 300-pixel window.
    EXPECT_EQ(column().y(), home - 30);
    run(phone, 30);
    EXPECT_DOUBLE_EQ(column().y(), home + 300 - column().height());

    openThread(kGal);
    // No tick follows, so the column must be placed at its end by the call itself.
    zavo.openTalkPage(kKano, true);
    EXPECT_DOUBLE_EQ(column().y(), home + 300 - column().height()) << "a thread opens at its end";
}

TEST_F(Phone, EachCallStateReplacesTheSoundOfTheLast) {
    // The cases run in order on one phone. A repeated ring must not sound twice over, and the
    // cut-off tone is heard only when the other side hangs up.
    const struct {
        int stat;
        bool playerHungUp;
        std::vector<std::string> sounds;
    } cases[] = {
        {PhonePhonePage::STAT_CALLFROM, false, {"PhoneCallFromSound"}},
        {PhonePhonePage::STAT_CALLFROM, false, {"PhoneCallFromSound"}},
        {PhonePhonePage::STAT_TALK, false, {}},
        {PhonePhonePage::STAT_END, false, {"PhoneCutSound"}},
        {PhonePhonePage::STAT_END, true, {}},
        {PhonePhonePage::STAT_CALLTO, false, {"PhoneCallToSound"}},
    };
    for (const auto& [stat, playerHungUp, sounds] : cases) {
        zavo.setPhoneStat(stat, kGal, playerHungUp);
        step();
        EXPECT_EQ(host().audio.sounding(), sounds) << stat;
        // Clip frames count from 1 and states from 0.
        EXPECT_EQ(page("phone_mc").currentFrame(), stat + 1);
    }
    EXPECT_EQ(page("phone_mc.icon").currentFrame(), kGal);
    zavo.openTalkPage(kKano, true);
    EXPECT_TRUE(host().audio.sounding().empty());
    EXPECT_FALSE(page("phone_mc").visible());
}

} // namespace
} // namespace screen
