/*
 * Runs the saved game alone on a memory disk, without scenes or screen. A test plays some steps,
 * changes stores, bytes or file operations, and then builds a new Game on the same disk, which is
 * what a launch does. The place it resumes at is compared as step, section and first gauge value,
 * and since that gauge value is derived from the step, a snapshot that belongs to another step
 * shows itself.
 */
#include <gmock/gmock.h>

#include <random>

#include "app/SavedGame.h"
#include "platform/amf/Codec.h"
#include "platform/files/memory/MemoryFileSystem.h"

namespace app {
namespace {

using platform::MemoryFileSystem;
using platform::amf::List;
using platform::amf::Value;
using testing::ElementsAre;
using Fault = MemoryFileSystem::Fault;

// A run of the game on a disk.
struct Game : SavedGame {
    explicit Game(MemoryFileSystem& disk) : SavedGame(disk, "kavro") {}

    // Enters a section as that step, with a gauge value that tells the step.
    bool reach(int step, int section) {
        sequenceNo = step;
        sectionNo = section;
        // Step 2 gives 62, so a place such as {2, 24, 61} would betray a mix of two saves.
        gaugePoint[0] = 60 + step;
        saveSecInFlg(section);
        return savePlayData(step);
    }

    void reset() {
        delAllGameData();
        createMainData();
        createGameData();
    }

    using Place = std::tuple<int, int, int>;
    // An index of -1 for the section, as in kNewGame, means that the story has not been entered
    // yet.
    Place place() const { return {sequenceNo, sectionNo, gaugePoint[0]}; }
};

const Game::Place kNewGame{0, -1, 50};
const Game::Place kStep2{2, 24, 62};

MemoryFileSystem playedToStep2() {
    MemoryFileSystem disk;
    Game game(disk);
    game.reach(0, 0);
    game.reach(1, 23);
    game.reach(2, 24);
    return disk;
}

// Goes through a store table of its own, so the files stay well formed and only the value is odd.
// No running Game sees the change.
void tamper(MemoryFileSystem& disk, const char* name, const char* key, Value value) {
    StoreTable stores(disk);
    stores.getLocal(name).data.set(key, std::move(value));
    stores.getLocal(name).flush();
}

TEST(SavedGame, AFirstLaunchSyncsItsStoresInBatches) {
    MemoryFileSystem disk;
    const Game game(disk);
    EXPECT_EQ(game.place(), kNewGame);
    // 274 of the section numbers have a store, and the others must stay null.
    EXPECT_EQ(std::ranges::count(game.so_section, nullptr), Game::SECTION_NUM - 274);
    EXPECT_TRUE(disk.exists("kavroeizoku_master") && disk.exists("kavrosec1300_master"));
    EXPECT_EQ(disk.syncs(), 3) << "the copies, then before the markers, then the first record";
}

TEST(SavedGame, TheSnapshotRollsBackAndTheProgressDoesNot) {
    MemoryFileSystem disk;
    {
        Game game(disk);
        game.talkDataArray2 = {{2, "おはよ", 1}, {0, "", 0}};
        game.kidokuMemory[2] = 1;
        game.gaugeAddPoint = {-5, 3};
        // Far past the top: the load below finds 100. The 7 points of the next call do not show,
        // since reach() sets that gauge to 60.
        game.addCharaP(Game::CHARA_NO_GAL, 500);
        game.addCharaP(0, 7);
        game.changeSmaphoMode(3);
        game.chapterNo = 4;
        game.flagManager.setObjStat("early", 2);
        game.reach(0, 300);

        // From here on the changes come after the save of step 0. Talk data and flags belong to
        // the snapshot and must be gone when step 0 is loaded again, while items, text speed,
        // stills and entered sections are progress and must stay.
        game.talkDataArray1.emplace_back(1, "later");
        game.flagManager.setObjStat("late", 1);
        game.itemManager.addItem(3);
        game.itemManager.saveItem(game.so_main);
        game.textSpeed = 0;
        game.setTextSpeed();
        EXPECT_TRUE(game.saveStillClear(18));
        // Refused are a still that is already recorded, a still number that is not taken, and a
        // negative ending.
        EXPECT_FALSE(game.saveStillClear(18) || game.saveStillClear(19) || game.saveEndClear(-1));
        game.reach(1, 301);
        // The steps count from 0, so this number is one past the last.
        EXPECT_FALSE(game.savePlayData(Game::SEQUENCE_NUM_MAX));
    }
    Game game(disk);
    EXPECT_EQ(game.place(), Game::Place(1, 301, 61));
    // The launch resumed at step 1. This goes back to step 0 and replaces what step 1 had loaded.
    ASSERT_TRUE(game.loadPlayData(0));
    EXPECT_EQ(game.chapterNo, 4);
    EXPECT_THAT(game.gaugePoint, ElementsAre(60, 100));
    EXPECT_THAT(game.gaugeAddPoint, ElementsAre(-5, 3));
    // The mode was set to 3 above and is held at 2.
    EXPECT_EQ(game.smaphoModeStat, 2);
    EXPECT_TRUE(game.talkDataArray1.empty());
    EXPECT_THAT(game.talkDataArray2,
                ElementsAre(engine::TalkData(2, "おはよ", 1), engine::TalkData(0, "", 0)));
    EXPECT_THAT(game.kidokuMemory, ElementsAre(-1, -1, 1));
    EXPECT_EQ(game.flagManager.getObjStat("early"), 2);
    EXPECT_EQ(game.flagManager.getObjStat("late"), 0);

    EXPECT_TRUE(game.itemManager.isExistItem(3));
    EXPECT_EQ(game.textSpeed, 0);
    EXPECT_EQ(game.stillClearFlg[18] + game.secInFlgArray[301], 2);

    game.gaugePoint = {49, 10}; // As a replay presets them.
    // The store must hold a list of its own: a change to the member alone may not alter the
    // snapshot.
    EXPECT_THAT(game.so_section[300]->data.get("gaugePoint").toInts(), ElementsAre(60, 100));
}

TEST(SavedGame, TheResetSparesOnlyTheKeptStore) {
    MemoryFileSystem disk = playedToStep2();
    // Written to the main store but looked for in so_eizoku at the end, so it has to be carried
    // over into the store that the reset spares.
    tamper(disk, "kavro", "install", 1);
    Game before(disk);
    before.saveEndClear(2);
    before.saveReviewAnke(3);
    before.itemManager.addItem(1);
    before.kidokuMemory = {-1, 4, 2};
    before.reset();

    Game after(disk);
    // The first shows what the reset did in memory, the second what a new launch reads from the
    // disk.
    for (Game* game : {&before, &after}) {
        EXPECT_EQ(game->place(), kNewGame);
        EXPECT_EQ(game->endClearFlg[2] + game->reviewAnke + game->secInFlgArray[24], 0);
        EXPECT_FALSE(game->itemManager.isExistItem(1));
        EXPECT_THAT(game->kidokuMemory, testing::Each(-1)) << "she has read nothing of a new game";
        EXPECT_FALSE(game->so_section[24]->data.has("initFlg"));
        EXPECT_EQ(game->so_eizoku.data.get("install").toInt(), 1);
    }
}

TEST(SavedGame, WithoutAUsableSnapshotItResumesFromAnEarlierStep) {
    const Game::Place step1{1, 23, 61};
    // The played steps 0, 1 and 2 lie in sections 0, 23 and 24. A snapshot without its flag or
    // with another section number is passed over, as is a step whose section does not exist or is
    // absent from the list, and step 1 is taken. A step number of 1e12 is brought back to the last
    // usable step, 2. If no step leads to a usable snapshot, a new game begins.
    const struct {
        const char* store;
        const char* key;
        Value value;
        Game::Place resumed;
    } cases[] = {
        {"kavrosec24", "initFlg", 0, step1},
        {"kavrosec24", "sectionNo", 99, step1},
        {"kavrosec24", "sectionNo", "text", step1},
        {"kavro", "sequenceArray", List{0, 23, 1499}, step1},
        {"kavro", "sequenceArray", List{0, 23}, step1},
        {"kavro", "sequenceNo", 1e12, kStep2},
        {"kavro", "sequenceArray", List{5, 6, 7}, kNewGame},
    };
    const MemoryFileSystem played = playedToStep2();
    for (const auto& [store, key, value, resumed] : cases) {
        MemoryFileSystem disk = played;
        tamper(disk, store, key, value);
        EXPECT_EQ(Game(disk).place(), resumed) << store << ' ' << key;
    }
}

TEST(SavedGame, StoredListsAndNumbersAreBroughtIntoShape) {
    MemoryFileSystem disk = playedToStep2();
    tamper(disk, "kavro", "endClearFlg", List{7, -1, "x", 1, 1, 1, 1, 1});
    tamper(disk, "kavro", "textSpeed", -4);
    tamper(disk, "kavro", "tutoFlg", 9.5);
    tamper(disk, "kavrosec24", "gaugePoint", List{400});
    tamper(disk, "kavrosec24", "gaugeModeStat", 0);
    tamper(disk, "kavrosec24", "td_MsgArray1", List{"a", "b", "c"});
    tamper(disk, "kavrosec24", "td_ChNoArray1", List{9, 0});
    tamper(disk, "kavrosec24", "td_kidokuFlgArray1", List{1, 0, 0});
    tamper(disk, "kavrosec24", "kidokuMemory", List{-1, 50});

    const Game game(disk);
    // 7 is lowered to 1, -1 is raised to 0, text counts as 0, and the eight entries are cut to
    // six.
    EXPECT_THAT(game.endClearFlg, ElementsAre(1, 0, 0, 1, 1, 1));
    EXPECT_EQ(std::tuple(game.textSpeed, game.tutoFlg, game.gaugeModeStat), std::tuple(2, 2, 1));
    // 400 is lowered to 100, and the second entry, which was not stored, becomes 1.
    EXPECT_THAT(game.gaugePoint, ElementsAre(100, 1));
    // The three lists belong together and hold 3, 2 and 3 entries, so only the first two messages
    // are complete. Character 9 is held at 2.
    EXPECT_THAT(game.talkDataArray1, ElementsAre(engine::TalkData(2, "a", 1), engine::TalkData(0, "b", 0)));
    // 50 is lowered to 1, and the entry that was not stored counts as unread, -1.
    EXPECT_THAT(game.kidokuMemory, ElementsAre(-1, 1, -1));
}

// A question asks the table of the present chapter, and the wrong one may hold no answers.
TEST(SavedGame, TheChapterIsTheOneThatTheSectionLiesIn) {
    // The section decides, not the stored number: section 300 with chapter 0 stored gives 4.
    // Sections 12 and 13 lie on either side of the border between chapters 0 and 1.
    const struct {
        int section, storedChapter, chapter;
    } cases[] = {
        {300, 0, 4}, {24, 99, 0},   {12, 1, 0},  {13, 0, 1},
        {536, 6, 6}, {1300, 14, 7}, {700, 8, 7}, {1101, 7, 7},
    };
    for (const auto& [section, storedChapter, chapter] : cases) {
        MemoryFileSystem disk;
        Game(disk).reach(0, section);
        tamper(disk, ("kavrosec" + std::to_string(section)).c_str(), "chapterNo", storedChapter);
        EXPECT_EQ(Game(disk).chapterNo, chapter) << section;
    }
}

TEST(SavedGame, DamagedFilesStillGiveAPlaceInTheStory) {
    const MemoryFileSystem played = playedToStep2();
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        MemoryFileSystem disk = played;
        for (const char* path :
             {"kavro_prim", "objects/kavro_seco", "kavrosec24_prim", "objects/kavrosec24_seco"}) {
            std::string bytes = disk.read(path).bytes;
            // None, one or two bytes of each file are overwritten, and about one file in eight is
            // also cut short. Both copies of a store can be hit in the same round.
            for (auto hits = random() % 3; hits > 0; --hits)
                bytes[random() % bytes.size()] = static_cast<char>(random());
            if (random() % 8 == 0) bytes.resize(random() % bytes.size());
            disk.write(path, bytes);
        }
        const Game game(disk);
        // How far the game falls back is left open. The launch must not throw, and must end in a
        // new game or in a section that exists.
        ASSERT_TRUE(game.place() == kNewGame || engine::SectionPro::hasSection(game.sectionNo)) << round;
    }
}

// Each of these strikes at the first file operation of something, then at the second, and so on to the last.
class FileFaults : public testing::TestWithParam<Fault> {
protected:
    // `act` runs on a copy of `start` and calls `arm` where the faults are to begin. The next launch must
    // find one of the `allowed` places and be able to save.
    template <class Act>
    void sweep(const MemoryFileSystem& start, const std::vector<Game::Place>& allowed, Act act) {
        for (int at = 0;; ++at) {
            SCOPED_TRACE(testing::Message() << "at operation " << at);
            MemoryFileSystem disk = start;
            // Holds the place that the game claimed to have saved, or nothing if a save reported
            // failure.
            const std::optional<Game::Place> promised = act(disk, [&] { disk.inject(GetParam(), at); });
            const bool struck = disk.faultStruck();
            disk.clearFault();

            // A launch after the trouble is over: the files are as the fault left them, but the
            // disk works again.
            Game game(disk);
            ASSERT_THAT(game.place(), testing::AnyOfArray(allowed));
            // A claimed save has to be the place found. Without a claim the place is compared with
            // itself, so only the list above limits it.
            ASSERT_EQ(game.place(), promised.value_or(game.place()));
            ASSERT_TRUE(game.reach(0, 0));
            // Once the fault is set beyond the last operation it no longer strikes. That
            // undisturbed run must have saved, and it ends the sweep.
            if (struck) continue;
            ASSERT_TRUE(promised);
            return;
        }
    }

    // Where the game is, if it says that it has saved that.
    static std::optional<Game::Place> save(Game& game, int step, int section) {
        return game.reach(step, section) ? std::optional(game.place()) : std::nullopt;
    }
};

TEST_P(FileFaults, AFirstLaunch) {
    sweep({}, {kNewGame, {0, 0, 60}}, [](MemoryFileSystem& disk, auto arm) {
        // Armed before the game is built, so that the faults also strike while the stores are
        // first created.
        arm();
        Game game(disk);
        return save(game, 0, 0);
    });
}

TEST_P(FileFaults, ASavePoint) {
    MemoryFileSystem start = playedToStep2();
    {
        Game earlierPlay(start); // It leaves a snapshot of section 25 that must not come back.
        // Section 25 is left with step 7 and gauge 67. If the save below breaks off, a launch that
        // trusted this snapshot would give neither 62 nor 63 and fail.
        earlierPlay.reach(7, 25);
        earlierPlay.reach(2, 24);
    }
    sweep(start, {kStep2, {3, 25, 63}}, [](MemoryFileSystem& disk, auto arm) {
        Game game(disk);
        // Armed after the launch, so that only the operations of the save point are struck.
        arm();
        return save(game, 3, 25);
    });
}

TEST_P(FileFaults, ADataReset) {
    MemoryFileSystem start = playedToStep2();
    Game(start).reach(2, 24);
    // Three places are allowed: the old game, the new one before its first save, and the new one
    // after it. A mixture, such as the old section with the new gauge, is not.
    sweep(start, {kStep2, kNewGame, {0, 12, 60}}, [](MemoryFileSystem& disk, auto arm) {
        Game game(disk);
        arm();
        game.reset();
        return save(game, 0, 12);
    });
}

// Runs the three sweeps once for each kind of fault, and the names tell which one failed.
INSTANTIATE_TEST_SUITE_P(, FileFaults, testing::Values(Fault::kFail, Fault::kStop), [](const auto& info) {
    return info.param == Fault::kFail ? "Failing" : "Stopping";
});

} // namespace
} // namespace app
