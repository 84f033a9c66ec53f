#pragma once

#include <optional>
#include <string>

#include "platform/amf/Value.h"

namespace app {

class StoreTable;

// A named record that outlives the run. Callers change `data` in place and `flush` it. It is kept twice, as a
// file (the primary copy) and as a saved object (the secondary); a flush writes one of them, and a counter in
// the data tells the next launch which is newer. A marker file says that the store was completely created.
// Stores are opened through StoreTable::getLocal.
class MyFileObject {
public:
    MyFileObject(const MyFileObject&) = delete;
    MyFileObject& operator=(const MyFileObject&) = delete;

    platform::amf::Object data;

    // False if the write failed or the store refuses writes.
    bool flush();
    // Empties the store, in memory and on disk, even if it refuses writes.
    void clear();

private:
    friend class StoreTable;

    enum class Copy { kNone, kPrimary, kSecondary };

    struct Reading {
        bool failed = false;                       // Missing or unreadable.
        std::optional<platform::amf::Object> data; // None too when memory ran short.
    };

    MyFileObject(StoreTable& table, std::string name) : table_(table), name_(std::move(name)) {}

    void open();
    void load();
    void create();
    void initialise();
    void refuseWrites();
    void onBatchEnded(bool written);

    std::optional<platform::amf::Object> findLegacyCopy();
    void takeOverLegacyObject();
    void takeOverReserves();

    Reading readFile(const char* suffix);
    Reading readSavedObject(const std::string& name);
    Copy copyForPhase() const;
    bool write(Copy copy);
    bool writeEverything();

    StoreTable& table_;
    std::string name_;
    int loaded_iterator = 0;
    Copy LAST_WRITE_NO = Copy::kNone;
    Copy IGNORE_FLG = Copy::kNone; // After a failed flush, the only copy that is still written.
    bool DENY_FLG = false;
    bool markerPending_ = false; // The marker waits in the batch.
    bool markerLost_ = false;    // It could not be written, so the next launch would start afresh.
    bool fresh_ = false;         // Created in the present batch, from nothing.
};

} // namespace app
