/*
 * Plays the map screens inside the whole game: the charts and their tables, leafing and scrolling,
 * the boards on jump points, jumps back to earlier sections, and the interlude after an answer.
 * Most tests first call walk to make up a history of saved steps, then openMap, and then press,
 * drag or tap as a player would. The map reads that history and the current step from Main, so
 * changes to Main's fields have to be made before the map is opened.
 */
#include "dialogs/HappyEndPop.h"
#include "engine/MapPro.h"
#include "engine/Play.h"
#include "platform/display/TextField.h"
#include "screen/map/Map2Pop.h"
#include "screen/map/MapChart.h"
#include "screen/map/MapHelpPop.h"
#include "screen/map/MapPop.h"

namespace screen {
namespace {

using engine::MapPro;
using engine::SectionPro;
using platform::Point;

// Finds the chart among the holder's children at the moment of the call, so chart() follows the
// map when it turns to another chapter. It throws when there is none, as a reference cannot be
// empty.
MapChart& chartIn(const platform::Clip& holder) {
    for (platform::Node* child : holder.children()) {
        if (auto* chart = dynamic_cast<MapChart*>(child)) return *chart;
    }
    throw std::runtime_error("no chart is loaded");
}

struct Maps : testing::Test, support::Play {
    MapPop& map() { return *scene().map_pop; }
    MapChart& chart() { return chartIn(map().clip("map_field")); }
    platform::Node& slider() { return map().child("map_field.scroll_bar._slider"); }
    bool boardOpen(const std::string& point) { return chart().child(point + ".text_board").shown(); }

    // Continues from the last of these sections, all of which have been played.
    void walk(const std::vector<int>& sections) {
        // Saves one step for each section, numbered from 0, and raises the first gauge only after
        // the save. The gauge starts at 50, so step n holds 50 + n. Main is left on the last
        // section and step when the game scene is entered.
        startAt(sections.front());
        for (int step = 0; const int section : sections) {
            main().sectionNo = section;
            main().saveSecInFlg(section);
            main().savePlayData(main().sequenceNo = step++);
            ++main().gaugePoint[0];
        }
        enter(app::Main::SCENE_GAME);
    }
    void openMap() {
        press(scene(), "map_btn");
        ASSERT_TRUE(stepUntil([&] { return map().isOpened(); }));
    }
    // Steps between press, move and release, so that the game sees the drag over several frames.
    void drag(Point from, double distance) {
        const Point to{from.x, from.y + distance};
        host().press(from);
        step();
        host().move(to);
        step();
        host().release(to);
    }
};

TEST_F(Maps, EveryChartHasWhatTheTablesNameAndEverySectionHasItsPlace) {
    for (int chapter = 0; chapter < SectionPro::CHAPTER_NUM; ++chapter) {
        // There can be more chapters than maps; those past the end share the last map.
        const MapChart drawn(main().stage(), std::min(chapter, MapPro::MAP_NUM - 1));
        for (const int section : SectionPro::chapSctArray[chapter]) {
            if (section == SectionPro::kEmptyPosition) continue;
            ASSERT_TRUE(drawn.pieceOf(section)) << section;
            for (const int piece : *MapPro::getSecPartArray2(drawn.mapNo, section)) {
                EXPECT_TRUE(drawn.find("part" + std::to_string(piece))) << section;
            }
        }
        // A jump point must lie exactly on one of its own section's parts, and its number must
        // lead back to the same section.
        for (const auto& [section, no] : *MapPro::getIdouNoArray(drawn.mapNo)) {
            const Point place = drawn.child("idou" + std::to_string(no)).position();
            const auto liesThere = [&](int k) {
                return drawn.child("part" + std::to_string(k)).position() == place;
            };
            EXPECT_THAT(*MapPro::getSecPartArray2(drawn.mapNo, section),
                        testing::Contains(testing::Truly(liesThere)));
            EXPECT_EQ(MapPro::getIdouSection(drawn.mapNo, no), section);
        }
        EXPECT_EQ(drawn.height(), drawn.child("haikei").height()) << "nothing hangs over the chart's ends";
    }
    // An unknown section or map gives an empty result, and an unknown jump number gives 0.
    EXPECT_FALSE(MapPro::getSecPartArray2(1, 100));
    EXPECT_FALSE(MapPro::getSecPartArray2(8, 0));
    EXPECT_EQ(MapPro::getIdouSection(7, 2), 0);
}

TEST_F(Maps, LeafsThroughTheChaptersReachedAndCountsCompletion) {
    walk({0, 23});
    openMap();
    EXPECT_EQ(map().text("clear_text").text(), "コンプリート：0.7%");
    EXPECT_FALSE(map().child("next_btn").shown());
    EXPECT_TRUE(chart().child("part1").shown());
    EXPECT_FALSE(chart().child("part2").shown());
    EXPECT_EQ(chart().marker.position(), chart().child("part1").position());
    press(map(), "close_btn");

    main().secInFlgArray.fill(1);
    // The total must still read 100.0% without section 615, so that section is not counted.
    main().secInFlgArray[615] = 0;
    openMap();
    EXPECT_EQ(map().text("clear_text").text(), "コンプリート：100.0%");
    for (int turn = 0; turn < 7; ++turn) press(map(), "next_btn");
    EXPECT_EQ(chart().mapNo, 7);
    EXPECT_FALSE(map().child("next_btn").shown());
    // The current section is on the first chart, so the eighth has no place for the marker.
    EXPECT_FALSE(chart().marker.shown());
    EXPECT_EQ(chart().y(), 0);
}

TEST_F(Maps, OpensOnTheMarkerAndScrollsWithinItsRange) {
    walk({0, 1, 3, 4});
    main().chapterNo = 1;
    openMap();
    const double start = chart().y();
    // The chart opens scrolled so that the marker stands 370 down the window, half of its height
    // of 740.
    EXPECT_EQ(start + chart().marker.y(), 370);
    drag({40, 400}, -100);
    EXPECT_EQ(chart().y(), start - 100);
    // A drag of 620 is more than the slider's whole range of 610, so it stops at the end and the
    // chart's bottom edge meets the window's.
    drag(slider().stageBounds().centre(), 620);
    EXPECT_EQ(slider().y(), 610);
    EXPECT_EQ(chart().y(), 740 - chart().height());

    press(map(), "prev_btn");
    drag({40, 400}, -100);
    drag(slider().stageBounds().centre(), 200);
    EXPECT_EQ(chart().y(), 0) << "the prologue's chart fits the window";
    EXPECT_EQ(slider().y(), 0);
}

TEST_F(Maps, ABoardShowsItsSectionsGaugesAndOnlyOneIsOpen) {
    walk({200, 205, 219, 224, 225});
    // Goes back to step 2, section 219, so 224 and 225 now lie ahead. Emptying the save of 219
    // leaves its board with text but no gauges to show.
    main().sequenceNo = 2;
    main().so_section[219]->clear();
    openMap();
    EXPECT_FALSE(chart().child("idou5").shown()) << "it lies after the current step";
    EXPECT_FALSE(chart().child("idou4.text_board.chara_gauge").visible());
    // Section 205 was saved as step 1, hence 50 + 1.
    EXPECT_EQ(chart().text("idou1.text_board.chara_gauge.gauge1.text1_mc.per1_text").text(), "51");
    EXPECT_THAT(chart().text("idou4.text_board._text").text(), testing::HasSubstr("[ギャル]「"));

    drag(slider().stageBounds().centre(), -600);
    press(chart(), "idou1._btn");
    EXPECT_TRUE(boardOpen("idou1"));
    // Opening a board can scroll the chart, so it is brought back to the top before the next
    // press.
    drag(slider().stageBounds().centre(), -600);
    press(chart(), "idou0._btn");
    EXPECT_TRUE(boardOpen("idou0"));
    EXPECT_FALSE(boardOpen("idou1"));
    tap(Point{40, 140});
    EXPECT_FALSE(boardOpen("idou0"));
}

TEST_F(Maps, ABoardComesIntoViewAndItsTextScrollsToTheEnd) {
    walk({200, 205, 219, 223});
    openMap();
    drag({40, 200}, 560);
    press(chart(), "idou4._btn");
    step(app::Main::FRAME_RATE);
    const platform::Clip& board = chart().clip("idou4.text_board");
    EXPECT_LT(board.stageBounds().bottom(), map().child("close_btn").stageBounds().y);

    const platform::TextField& text = board.text("_text");
    const double offset = chart().y();
    drag(text.stageBounds().centre(), -3 * text.linePitch());
    EXPECT_EQ(text.scrollV(), 4);
    EXPECT_EQ(chart().y(), offset);
    // The limit of 20 pages makes a button that never hides fail the check below instead of
    // looping for ever.
    for (int page = 0; page < 20 && board.child("down_btn").shown(); ++page) press(board, "down_btn");
    EXPECT_EQ(text.scrollV(), text.maxScrollV());
}

TEST_F(Maps, ABoardFitsItsTextAndKeepsToItsCard) {
    walk({0, 26, 12});
    openMap();
    const platform::Clip& board = chart().clip("idou1.text_board");
    const platform::TextField& text = board.text("_text");
    EXPECT_THAT(text.text(), testing::StartsWith("TURNING POINT:"));
    EXPECT_EQ(text.maxScrollV(), 1);
    EXPECT_EQ(text.height(), text.numLines() * text.linePitch()) << "no empty lines below a short text";
    const platform::Rect plate = board.child("plate").bounds();
    for (const char* part : {"_text", "rule", "chara_gauge", "idou_btn"}) {
        const platform::Rect bounds = board.child(part).bounds();
        EXPECT_TRUE(bounds.y >= plate.y && bounds.bottom() <= plate.bottom())
            << part << " stands on the board";
    }
    press(chart(), "idou1._btn");
    // A card's origin is its centre, so its top edge is 32 above it. The board's lower edge must
    // end within the 40 pixels over that edge.
    constexpr double kHalfCard = 32;
    const double cardTop = chart().child("idou1").stageMatrix().apply(Point{}).y - kHalfCard;
    EXPECT_LT(board.child("plate").stageBounds().bottom(), cardTop)
        << "the board above its card leaves it clear";
    EXPECT_GT(board.child("plate").stageBounds().bottom(), cardTop - 40) << "and stays next to it";
}

TEST_F(Maps, OnlyMissingEvidenceTreadsItsRoad) {
    // Section 616 is in the history and 615 is not, so only the first has its trail drawn.
    walk({1300, 600, 616});
    openMap();
    EXPECT_TRUE(chart().child("trail616").shown());
    EXPECT_FALSE(chart().child("trail615").shown());
}

TEST_F(Maps, ARetryWhoseSectionIsNotInTheHistoryBeginsTheDayAgain) {
    main().tutoFlg = 2;
    // The section that the retry wants is not among these three, so it falls back to step 0, which
    // is section 1.
    walk({1, 2, 21});
    playTo("HappyEndPop");
    press(*scene().happyEnd_pop, "_in.retry_btn");
    settle();
    EXPECT_EQ(main().sequenceNo, 0);
    EXPECT_EQ(main().sectionNo, 1);
}

TEST_F(Maps, AJumpAsksFirstUntilAYesWithTheBoxTicked) {
    // Presses the card only while its board is shut, so it can be called again after a No.
    const auto askToJump = [&](const std::string& point) {
        if (!boardOpen(point)) press(chart(), point + "._btn");
        press(chart(), point + ".text_board.idou_btn");
    };
    walk({1, 2, 3, 34, 4});
    openMap();
    askToJump("idou1");
    // The question is the map's last child and so lies on top. The same object is used for the
    // second asking.
    auto& question = dynamic_cast<platform::Clip&>(*map().children().back());
    const auto face = [](const platform::Clip& button) { return button.children().front()->stageBounds(); };
    // Yes stands wholly to the left of the jump button, so a second tap on the same spot cannot
    // confirm the jump.
    EXPECT_LT(face(question.clip("yes_btn")).right(), face(chart().clip("idou1.text_board.idou_btn")).x);
    press(question, "checkBox_mc");
    press(question, "no_btn");
    // A tick counts only together with Yes. The box also starts empty at the next asking, or the
    // second press on it would clear it.
    EXPECT_EQ(main().loadOptionNGFlg, 0);

    askToJump("idou1");
    press(question, "checkBox_mc");
    press(question, "yes_btn");
    settle();
    EXPECT_EQ(main().sectionNo, 3);
    // Section 3 was saved as step 2, so the jump brings back 50 + 2 in place of the later value.
    EXPECT_EQ(main().gaugePoint[0], 52);

    openMap();
    // With the tick accepted, the jump happens at once and no question is answered here.
    askToJump("idou0");
    settle();
    EXPECT_EQ(main().sectionNo, 1);
}

TEST_F(Maps, AtABadEndTheHelpOpensAboveTheMap) {
    walk({26, 12});
    playTo("HappyEndPop");
    press(*scene().happyEnd_pop, "_in.map_btn");
    press(map(), "help_btn");
    press(*scene().mapHelp_pop, "close_btn");
    EXPECT_FALSE(scene().mapHelp_pop->_isActive());
    EXPECT_TRUE(map().isOpened());
}

TEST_F(Maps, TheInterludeGlidesToTheAnswerAndTeachesOnce) {
    main().tutoFlg = 1;
    startAt(6);
    choose({{6, 2}});
    Map2Pop& interlude = *scene().map2_pop;
    playUntil([&] { return interlude.isOpened(); });
    const MapChart& drawn = chartIn(interlude);
    const Point focus = interlude.child("mask_mc").position();
    // A section is in focus when the chart is centred across the mask and the section's piece is
    // level with the mask's position. The chart's own matrix is applied because the chart moves
    // and the mask does not.
    const auto inFocus = [&](int section) {
        const bool centred = drawn.matrix().apply(drawn.child("haikei").bounds()).centre().x == focus.x;
        return centred && drawn.matrix().apply(drawn.pieceOf(section)->position()).y == focus.y;
    };
    EXPECT_TRUE(inFocus(6));
    EXPECT_FALSE(drawn.pieceOf(28)->shown());
    EXPECT_FALSE(interlude.isOpenable());

    // The close button appears only when the glide is over; until then piece 28 may still be
    // hidden.
    ASSERT_TRUE(stepUntil([&] { return interlude.child("close_btn").shown(); }));
    EXPECT_TRUE(inFocus(28));
    EXPECT_TRUE(drawn.pieceOf(28)->shown());
    EXPECT_EQ(drawn.marker.position(), drawn.pieceOf(28)->position());
    EXPECT_EQ(drawn.marker.alpha(), 1);
    EXPECT_TRUE(interlude.child("tuto_mc").shown());
    press(interlude, "close_btn");
    // Closing moves the flag from 1 to 2, which records that the lesson has been given.
    EXPECT_EQ(main().tutoFlg, 2);
}

} // namespace
} // namespace screen
