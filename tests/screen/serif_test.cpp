/*
 * Checks how dialogue text is cut into lines and pages, and how the board then types it out. The
 * cutting is tested on SerifText alone, by asking for the finished markup of each page. The board
 * is driven frame by frame with run(), and by toNext() for a tap, and the result is read back from
 * its clips.
 */
#include "screen/Layout.h"
#include "screen/SerifBoard.h"

namespace screen {
namespace {

using Pages = std::vector<std::string>;

std::string letters(int count) {
    std::string text;
    while (count-- > 0) text += "あ";
    return text;
}

Pages pagesOf(const std::string& source) {
    const SerifText text(source);
    Pages pages;
    // Asking for as many units as the page has gives it as it looks once typing is over.
    for (int page = 0; page < text.pageCount(); ++page)
        pages.push_back(text.html(page, text.unitCount(page)));
    return pages;
}

// A break after a full line adds no empty line, and a break at the end of line four opens no new
// page. The shoe counts as two units, so it fills a line after 20 letters. Markup counts letter by
// letter: 15 letters and the 7 of the closing font tag make 22.
TEST(SerifText, CutsLinesAt22UnitsAndPagesAtFourLines) {
    const std::string line = letters(22);
    const std::pair<std::string, Pages> cases[] = {
        {"", {}},
        {line + "\nい", {line + "\nい"}},
        {line + "い", {line + "\nい"}},
        {line + line + "\n\nい", {line + "\n" + line + "\n\nい"}},
        {"1\n2\n3\n4\n", {"1\n2\n3\n4\n"}},
        {"1\n2\n3\n4\n5", {"1\n2\n3\n4\n", "5"}},
        {letters(20) + "👟い", {letters(20) + "👟\nい"}},
        {"<font size=\"18\">\n" + letters(15) + "</font>い",
         {"<font size=\"18\">\n" + letters(15) + "</font>\nい"}},
    };
    for (const auto& [source, pages] : cases) EXPECT_EQ(pagesOf(source), pages) << source;
}

TEST(SerifText, ARoleNameKeepsItsLettersAndColourAcrossPages) {
    // Three breaks lead to line four, where 19 letters leave room for the bracket and two letters
    // of the name. The rest falls on page two, so there each letter has to carry its own colour.
    const Pages pages = pagesOf("\n\n\n" + letters(19) + "[ギャル]と");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1], R"(<font color="#CC33CC">ル</font><font color="#CC33CC">]</font>と)");
    EXPECT_EQ(changeTextNameFont("[カノジョ]・[俺]"),
              R"(<font color="#00CC99">[カノジョ]</font>・<font color="#FFFFFF">[俺]</font>)");
}

struct SerifBoardTest : testing::Test, support::Layout {
    std::string shown() { return board.clip.text("serif_text").text(); }
    bool marked() { return board.clip.child("next_mark").shown(); }

    SerifBoard board{clip("serif_board"), main()};
};

TEST_F(SerifBoardTest, TypesAtThePlayersSpeed) {
    for (const auto& [speed, framesPerUnit] : {std::pair{0, 3}, {1, 2}, {2, 1}, {7, 1}}) {
        main().textSpeed = speed;
        board._open("", letters(20));
        while (shown() != letters(2)) run(board, 1);
        // Counting starts on the frame that shows the second letter. At speed 0 the seventh is due
        // 5 * 3 = 15 frames later, so 14 frames must still show six.
        run(board, 5 * framesPerUnit - 1);
        EXPECT_EQ(shown(), letters(6)) << speed;
        run(board, 1);
        EXPECT_EQ(shown(), letters(7)) << speed;
    }
}

TEST_F(SerifBoardTest, TapsCompleteTurnAndClose) {
    board._open("[俺]", "1\n2\n3\n4\n[俺]だ");
    EXPECT_TRUE(board.clip.child("name_waku").shown());
    EXPECT_TRUE(board.toNext());
    EXPECT_EQ(shown(), "1\n2\n3\n4\n");
    EXPECT_TRUE(marked());

    EXPECT_TRUE(board.toNext());
    EXPECT_EQ(shown(), "1\n2\n3\n4\n") << "the page stays until the next one starts to type";
    EXPECT_FALSE(marked());
    run(board, 6);
    EXPECT_EQ(shown(), "[俺]だ");
    EXPECT_TRUE(marked());

    EXPECT_FALSE(board.toNext());
    EXPECT_FALSE(board._isActive());
    EXPECT_FALSE(board.clip.shown());
}

TEST_F(SerifBoardTest, OnlyTheLastPageShowsTheMarkByItselfAndNarrationHasNoPlate) {
    board._open("", "1\n2\n3\n4\n5");
    // Even at three frames a unit, the eight units of page one take 24 frames, so typing is over
    // and the page waits for a tap.
    run(board, 30);
    EXPECT_FALSE(marked());
    EXPECT_FALSE(board.clip.child("name_waku").shown());
    board._open("", "");
    EXPECT_FALSE(board._isActive());
}

} // namespace
} // namespace screen
