/*
 * Checks that a write through Storage either happens whole or leaves no trace, and that a marker
 * appears only once its batch is on the disk. The first test breaks an in-memory disk at one point
 * after another; the second repeats ordinary use on a real folder.
 */
#include "platform/files/Storage.h"

#include <gtest/gtest.h>

#include "platform/files/disk/DiskFileSystem.h"
#include "platform/files/memory/MemoryFileSystem.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using Fault = MemoryFileSystem::Fault;

TEST(Storage, AFileIsOldOrNewAndAMarkerComesLast) {
    for (const Fault fault : {Fault::kFail, Fault::kStop}) {
        // There is no upper bound: each round moves the fault one place on, until a run finishes
        // without meeting it.
        for (int at = 0;; ++at) {
            MemoryFileSystem disk;
            Storage storage(disk);
            storage.replace("a", "old");
            disk.inject(fault, at);
            const bool replaced = storage.replace("a", "new");
            storage.beginBatch();
            // The marker is queued before the payload, so call order alone would write it too
            // early.
            storage.replaceMarker("b_done", "1");
            storage.replace("z", "payload");
            const bool committed = storage.endBatch();
            if (!disk.faultStruck()) break;

            disk.clearFault();
            EXPECT_EQ(disk.read("a").bytes, replaced ? "new" : "old") << at;
            EXPECT_EQ(disk.exists("b_done"), committed) << at;
            if (committed || disk.exists("z")) {
                EXPECT_EQ(disk.read("z").bytes, "payload") << at;
            }
        }
    }
}

TEST(Storage, WorksOnARealDisk) {
    const support::TempFolder folder;
    DiskFileSystem disk(folder.path() + "/not/there/yet");
    Storage storage(disk);
    EXPECT_EQ(storage.read("a").status, FileStatus::kMissing);

    storage.beginBatch();
    storage.replace("a", "a longer text");
    storage.replaceMarker("inner/b", {0, 1});
    EXPECT_EQ(storage.read("a").bytes, "a longer text");
    EXPECT_FALSE(disk.exists("a"));
    ASSERT_TRUE(storage.endBatch());
    // Writing over the old bytes without cutting them off would leave "shortger text".
    ASSERT_TRUE(storage.replace("a", "short"));

    EXPECT_EQ(disk.read("a").bytes, "short");
    EXPECT_EQ(disk.read("inner/b").bytes, std::string({0, 1}));
    EXPECT_GE(disk.modifiedAt("a"), disk.modifiedAt("inner/b"));
    EXPECT_EQ(disk.read("inner").status, FileStatus::kFailed);
    EXPECT_FALSE(storage.replace("inner", "a folder is in the way"));
    storage.removeNow("a");
    EXPECT_FALSE(storage.exists("a"));
}

} // namespace
} // namespace platform
