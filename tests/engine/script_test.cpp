/*
 * Checks the story-script parser from text to pages, the place and wording of its errors, and the
 * question tables built from its results. The tests feed inline text through one helper that
 * supplies a fixed file name and two items, so error messages and item lookups are predictable.
 * The last test carries parsed scripts on into the table the game reads.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/QuestionTable.h"
#include "script/QuestionTables.h"
#include "script/ScriptParser.h"

namespace {

using engine::Page;
using testing::ElementsAre;
using testing::Pointee;

script::Script parse(const std::string& text) {
    // The second entry is what [get ITEM_KEY] finds, and its display name is what {item} becomes
    // in that page's text.
    static const script::Item kItems[] = {{"ITEM_NONE"}, {"ITEM_KEY", "合鍵"}};
    std::istringstream source(text);
    return script::parseScript(source, "7.story", kItems);
}

TEST(Script, ReadsPicturesWordsAndCommands) {
    // In a raw string \n stays a backslash and an n, so it is the parser that turns it into the
    // line break expected below.
    const script::Script script = parse(R"(
        !bad-end retry 5
        @1 street dusk | kano
        kano: ねえ、\n[俺] [effect SE_SHOCK loop] [music 11 fade] [shake 3 0.3]
        @2 | gal grin
        先生: しっ。 [small]
        + ore>gal いまどこ？
        @3 still7
        [{item}]を手に入れました [get ITEM_KEY]
        @1
        [zoom 3 0.5 100 200] [hang-up kano]
        -> none 700)");
    ASSERT_EQ(script.pages.size(), 4u);
    EXPECT_EQ(script.header.badEndContinueSectionNo, 5);
    // A road marked none becomes -1 and keeps its place, so 700 stays at index 1.
    EXPECT_THAT(script.next, ElementsAre(-1, 700));

    const std::vector<Page>& page = script.pages;
    EXPECT_EQ(page[0].serifCharaName, "[カノジョ]");
    EXPECT_EQ(page[0].serifText, "ねえ、\n[俺]");
    EXPECT_TRUE(page[0].seLoopFlg && page[0].bgmNo == 11 && page[0].bgmFadeFlg && page[0].vibTime == 0.3);
    // The picture line of frame 2 leaves out the part before the bar, so street dusk carries over
    // and gal replaces kano.
    EXPECT_EQ(page[1].picture, "street dusk | gal grin");
    EXPECT_EQ(page[1].serifText, "<font size=\"18\">\nしっ。</font>");
    EXPECT_TRUE(page[1].zavoOreFlg && page[1].zavoCharaNo == 2 && page[1].zavoSerif == "いまどこ？");
    EXPECT_EQ(page[2].serifText, "[合鍵]を手に入れました");
    EXPECT_EQ(page[2].still, 7);
    // A bare @1 brings back the picture that frame was given earlier.
    EXPECT_EQ(page[3].picture, page[0].picture);
    EXPECT_TRUE(page[3].zoomScale == 3 && page[3].zoomPosY == 200 && page[3].zavoPhone_oreActionFlg);
}

TEST(Script, ReportsAMistakeWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"あ", "7.story:1: a picture must come before"},
        {"@1 a\nあ [musik 3]", "7.story:2: there is no command [musik]"},
        {"@1 a\n[music 32]", "7.story:2: expected a number from 1 to 31"},
        {"@1 a\n[wait nan]", "7.story:2: expected a number above 0"},
        {"@1 a\n[fade] あ", "7.story:2: commands stand at the end"},
        {"@1 a\nkanno: あ", "7.story:2: there is no role kanno"},
        {"@1 a\nkano:あ", "7.story:2: a speaker is followed by"},
        {"@1 a\n[get ITEM_X]", "7.story:2: there is no item ITEM_X"},
        {"@1 a\n@2 b\nあ", "7.story:2: no page shows"},
        {"@1 a\nあ\n@1 b\nい", "7.story:3: the frame got its picture in line 1"},
        {"@1 a\n[timed 0]\n* あ -> 1\n* い -> 2", "7.story:2: a timed question has"},
        {"@1 a\n[question 0]\n* あ,い -> 1", "7.story:3: an answer cannot hold"},
        {"@1 a\nあ\n* い -> 1", "7.story:3: no page before this line offers a choice"},
    };
    for (const auto& [text, message] : cases) {
        // Only the start of each message is compared: file, line and the first words of the cause.
        EXPECT_THAT([text = text] { parse(text); },
                    testing::ThrowsMessage<script::ScriptError>(testing::StartsWith(message)));
    }
}

TEST(Script, AnswersAndPointsReachTheGameThroughTheQuestionTables) {
    std::map<int, script::Script> scripts;
    scripts.emplace(1, parse("@1 a\n[question 2]\n* はい\\nそう [kano +5] -> 1\n* いえ [gal -3] -> 2"));
    scripts.emplace(2, parse("@1 a\n[timed 0]\n* 引く -> 1\n* 押す [hit] -> 2\ntimeout -> 3"));
    // Timed questions are numbered apart from plain ones, so this 2 does not clash with question 2
    // above.
    scripts.emplace(3, parse("@1 a\n[timed 2]\n* 引く -> 1\n* 押す -> 2\ntimeout -> 3"));
    // The time-out has the fixed index 3, so two answers leave a -1 at index 2.
    EXPECT_THAT(scripts.at(2).next, ElementsAre(1, 2, -1, 3)) << "no third answer is offered";

    const auto texts = script::makeQuestionTables(scripts);
    std::vector<engine::TableText> compiled;
    for (const auto& [name, text] : texts) compiled.push_back({name, text});
    engine::QuestionTable table(compiled);
    // Inside an answer the written \n arrives as a carriage return, not as the line feed used in
    // page text.
    EXPECT_THAT(table.getAnsArray(0, 2), Pointee(ElementsAre("はい\rそう", "いえ")));
    // An answer that gives a gauge no points counts as 0 there, which keeps both lists as long as
    // the answers.
    EXPECT_THAT(table.getKanoPArray(0, 2), Pointee(ElementsAre(5, 0)));
    EXPECT_THAT(table.getGalPArray(0, 2), Pointee(ElementsAre(0, -3)));
    EXPECT_THAT(table.getLimQPointArray(0, 0), Pointee(ElementsAre(0, 1)));
    EXPECT_EQ(table.getLimQNum(0), 1); // It counts up to the first gap.
    for (const int missing : {-1, 1, 3}) EXPECT_EQ(table.getAnsArray(0, missing), nullptr);
    EXPECT_EQ(table.getAnsArray(7, 0), nullptr);

    // Question 2 already belongs to script 1, and a second claim to it is refused.
    scripts.emplace(4, parse("@1 a\n[question 2]\n* あ -> 1\n* い -> 2"));
    EXPECT_THROW(script::makeQuestionTables(scripts), script::ScriptError);
}

} // namespace
