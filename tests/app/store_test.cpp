/*
 * Checks how a StoreTable loads, repairs, flushes and wipes the store "s" when its files are
 * whole, damaged, missing or in the legacy form. The fixture tests lay out files on a
 * MemoryFileSystem, launch a table over them, and then look at the data loaded, the alert and the
 * bytes left behind. The disk lives on between launches while the table is rebuilt, so a second
 * launch stands for a restart. One test uses a real folder, for states that need actual files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/StoreTable.h"
#include "platform/amf/Codec.h"
#include "platform/files/disk/DiskFileSystem.h"
#include "platform/files/memory/MemoryFileSystem.h"
#include "support/TempFolder.h"

namespace app {
namespace {

using platform::amf::Object;
using Fault = platform::MemoryFileSystem::Fault;
using Phase = StoreTable::Phase;

// The list form keeps the zero bytes. The marker and the error log both hold these four bytes.
const std::string kOne{0, 0, 0, 1};
constexpr const char* kPrimary = "s_prim";
constexpr const char* kSecondary = "objects/s_seco";

// Looks at the store "s" and at its files.
class StoreTest : public testing::Test {
protected:
    // Take the store afresh from each launch, because emplace destroys the table that handed out
    // the last one.
    MyFileObject& launch() { return stores.emplace(disk).getLocal("s"); }

    void put(const char* path, const char* from, std::optional<int> counter) {
        Object record;
        record.set("from", from);
        if (counter) {
            record.set("savelastIterator", *counter);
            record.set("oldSharedObjectDataConvertedFlg", 1);
        }
        disk.write(path, platform::amf::encode(record));
    }

    Object stored(const char* path) {
        return *platform::amf::decode(disk.read(path).bytes).value().as<Object>();
    }
    int counterIn(const char* path) { return stored(path).get("savelastIterator").toInt(); }
    static std::string origin(const Object& data) { return data.get("from").toString(); }

    platform::MemoryFileSystem disk;
    std::optional<StoreTable> stores;
};

TEST_F(StoreTest, IsCreatedWithBothCopiesAndAMarker) {
    MyFileObject& store = launch();
    EXPECT_EQ(&store, &stores->getLocal("s"));
    EXPECT_EQ(disk.read("s_master").bytes, kOne);
    EXPECT_EQ(counterIn(kPrimary), 1);
    EXPECT_EQ(stored(kPrimary).get("used_mfo_version_no_logx").toString(), "1.0.6");
    EXPECT_EQ(stored(kPrimary).get("oldSharedObjectDataConvertedFlg").toInt(), 1);
    EXPECT_EQ(stored(kSecondary).members().size(), 1U);

    store.data.set("from", "flushed");
    ASSERT_TRUE(store.flush());
    store.data.set("from", "not flushed");
    EXPECT_EQ(origin(launch().data), "flushed");
}

// The higher counter wins and a tie goes to the secondary copy. A gap of 5 (9 against 4) leaves
// the older copy alone, while a gap of 6 (10 against 4) has it overwritten, as does damage.
TEST_F(StoreTest, LoadsTheNewerCopyAndRepairsTheOther) {
    constexpr int kDamaged = -1;
    const struct {
        int primary, secondary;
        const char* winner;
        bool repaired;
    } cases[] = {
        {7, 7, "secondary", false}, {9, 4, "primary", false},         {10, 4, "primary", true},
        {4, 10, "secondary", true}, {kDamaged, 3, "secondary", true}, {3, kDamaged, "primary", true},
    };
    for (const auto& [primary, secondary, winner, repaired] : cases) {
        SCOPED_TRACE(testing::Message() << primary << " against " << secondary);
        disk.write("s_master", kOne);
        disk.write("s_errorlog", kOne);
        put(kPrimary, "primary", primary);
        put(kSecondary, "secondary", secondary);
        if (primary == kDamaged) disk.write(kPrimary, "\x0a\x0b");
        if (secondary == kDamaged) disk.write(kSecondary, "");

        EXPECT_EQ(origin(launch().data), winner);
        // The copies name the same origin only if the winner was written over the loser.
        EXPECT_EQ(origin(stored(kPrimary)) == origin(stored(kSecondary)), repaired);
        EXPECT_FALSE(stores->alertRaised());
        EXPECT_FALSE(disk.exists("s_errorlog"));
    }
}

TEST_F(StoreTest, WithBothCopiesLostNoStoreWritesUntilTheNextLaunchAfterAWipe) {
    disk.write("s_master", kOne);
    MyFileObject& store = launch();
    EXPECT_TRUE(stores->alertRaised());
    EXPECT_EQ(disk.read("s_errorlog").bytes, kOne);
    // The refusal covers the whole table, so a store with no damage of its own cannot write
    // either.
    EXPECT_FALSE(stores->getLocal("other").flush());

    stores->wipeAll();
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(launch().flush());
    EXPECT_FALSE(disk.exists("s_errorlog"));
}

TEST_F(StoreTest, ACopyThatHoldsNoObjectIsUnreadable) {
    const std::string zeros(64, '\0'); // As a power cut can leave a file.
    for (const std::string& nothing : {zeros, platform::amf::encode(nullptr), platform::amf::encode(5)}) {
        disk = {};
        disk.write("s_master", kOne);
        disk.write(kPrimary, nothing);
        disk.write(kSecondary, nothing);
        MyFileObject& store = launch();
        EXPECT_TRUE(stores->alertRaised());
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(disk.read(kPrimary).bytes, nothing) << "nothing is overwritten until the player agrees";

        // One readable copy is enough to recover: it is loaded and written over the unreadable
        // primary.
        put(kSecondary, "secondary", 3);
        EXPECT_EQ(origin(launch().data), "secondary");
        EXPECT_EQ(origin(stored(kPrimary)), "secondary");
    }
}

TEST_F(StoreTest, ShortOfMemoryItTouchesNothing) {
    launch().flush();
    disk.inject(Fault::kExhaust, 1); // The reading of the primary copy.
    MyFileObject& store = launch();
    EXPECT_TRUE(stores->alertRaised());
    EXPECT_FALSE(store.flush());
    // Neither clearing the store nor asking for a new one may reach the disk after the failure.
    // The counter stays at 2, from the creation and one flush.
    store.clear();
    stores->getLocal("later");
    EXPECT_EQ(counterIn(kPrimary), 2);
    EXPECT_FALSE(disk.exists("later_master"));
}

// Neither a folder in its place nor a file too large to read is a shortage of memory.
TEST(StoreOnDisk, ASecondaryCopyThatCannotBeReadIsMadeAgainFromThePrimary) {
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder" : "a file too large");
        const support::TempFolder saves;
        platform::DiskFileSystem disk(saves.path());
        {
            StoreTable stores(disk);
            stores.getLocal("s").data.set("from", "primary");
            ASSERT_TRUE(stores.getLocal("s").flush());
        }
        const std::string secondary = saves.path() + "/" + kSecondary;
        std::filesystem::remove(secondary);
        if (folder) {
            std::filesystem::create_directory(secondary);
        } else {
            std::ofstream(secondary) << std::string(9 << 20, 'x');
        }

        StoreTable stores(disk);
        MyFileObject& store = stores.getLocal("s");
        EXPECT_FALSE(stores.alertRaised());
        EXPECT_EQ(store.data.get("from").toString(), "primary");
        EXPECT_TRUE(stores.getLocal("later").flush());
        const platform::FileContents rewritten = disk.read(kSecondary);
        ASSERT_EQ(rewritten.status, platform::FileStatus::kOk);
        EXPECT_EQ(platform::amf::decode(rewritten.bytes)->as<Object>()->get("from").toString(), "primary");
        // This phase writes the secondary copy, so the flush shows that its path can be written
        // again.
        stores.activationFlg = Phase::kDeactivating;
        EXPECT_TRUE(store.flush());
    }
}

TEST_F(StoreTest, ThePhasePicksTheCopyUntilAFailurePinsOne) {
    MyFileObject& store = launch();
    const auto flushIn = [&](Phase phase) {
        stores->activationFlg = phase;
        // A braced list is evaluated from left to right, so the counters are read after the flush.
        return std::tuple{store.flush(), counterIn(kPrimary), counterIn(kSecondary)};
    };
    EXPECT_EQ(flushIn(Phase::kDeactivating), std::tuple(true, 1, 2));
    stores->exitFlg = true;
    // With exitFlg set, the inactive phase still writes, to the secondary copy; without it the
    // same phase is refused below.
    EXPECT_EQ(flushIn(Phase::kInactive), std::tuple(true, 1, 3));
    stores->exitFlg = false;
    EXPECT_EQ(flushIn(Phase::kActive), std::tuple(true, 4, 3));
    // The refused flush leaves both files alone but uses up number 5. The next one therefore
    // writes 6, and into the primary copy, although its phase picked the secondary at the start.
    EXPECT_EQ(flushIn(Phase::kInactive), std::tuple(false, 4, 3));
    EXPECT_EQ(flushIn(Phase::kDeactivating), std::tuple(true, 6, 3));
}

TEST_F(StoreTest, ClearKeepsCountingAndTheLegacyObjectComesBack) {
    put("objects/s", "legacy", {});
    MyFileObject& store = launch();
    EXPECT_EQ(origin(store.data), "legacy");
    store.flush();
    // Clearing empties the data but not the count: creation gives 1, the flush before the clearing
    // 2 and the flush after it 3.
    store.clear();
    EXPECT_EQ(origin(store.data), "");
    store.flush();
    EXPECT_EQ(counterIn(kPrimary), 3);
    EXPECT_EQ(origin(launch().data), "legacy");
}

// No marker is on the disk here, and of the legacy copies the one written last is taken. A plain
// "s_seco" is passed over even when it is newer than the copy under objects.
TEST_F(StoreTest, TakesOverTheLatestLegacyCopyOrReserve) {
    const struct {
        std::vector<const char*> oldestFirst;
        const char* taken;
    } cases[] = {
        {{kPrimary}, kPrimary},
        {{kPrimary, kSecondary, "s_seco"}, kSecondary},
        {{kSecondary, "s_seco", kPrimary}, kPrimary},
        {{"s_reserve2"}, "s_reserve2"},
        {{"s_reserve2", "s_reserve1"}, "s_reserve1"},
    };
    for (const auto& [oldestFirst, taken] : cases) {
        disk = {};
        // The path doubles as the origin, so the data loaded names the file it came from.
        for (const char* path : oldestFirst) put(path, path, {});
        EXPECT_EQ(origin(launch().data), taken);
        EXPECT_FALSE(disk.exists("s_reserve1") || disk.exists("s_reserve2"));
        // The reserves are gone by now, so the data must have been saved into the store's own
        // copies.
        EXPECT_EQ(origin(launch().data), taken) << "at the next launch";
    }
}

} // namespace
} // namespace app
