#include "app/MyFileObject.h"

#include <cstdlib>
#include <utility>

#include "app/StoreTable.h"
#include "platform/amf/Codec.h"

namespace app {
namespace {

using platform::FileStatus;
using platform::amf::Object;

constexpr const char* kMaster = "_master";
constexpr const char* kPrimary = "_prim";
constexpr const char* kSecondary = "_seco";
constexpr const char* kErrorLog = "_errorlog";
constexpr const char* kReserves[] = {"_reserve1", "_reserve2"};

constexpr const char* kCounterKey = "savelastIterator";
constexpr const char* kVersionKey = "used_mfo_version_no_logx";
constexpr const char* kConvertedKey = "oldSharedObjectDataConvertedFlg";
constexpr const char* kVersion = "1.0.6";

// A copy that is further behind the other at launch is brought up to date.
constexpr int kMaxLag = 5;
// Only damage makes a counter this large, and raising it would overflow.
constexpr int kMaxCounter = 1 << 30;

// The contents of the marker and of the error log: 1 as a big-endian integer.
std::string markerBytes() {
    return {0, 0, 0, 1};
}

int counterOf(const Object& data) {
    const int counter = data.get(kCounterKey).toInt();
    return counter >= 0 && counter <= kMaxCounter ? counter : 0;
}

Object emptyRecord() {
    Object record;
    record.set(kCounterKey, 1);
    return record;
}

void merge(const Object& from, Object& into) {
    for (const auto& [key, value] : from.members()) into.set(key, value.isUndefined() ? nullptr : value);
}

// Keeps the latest of the objects that it is offered, and the first of those that are equally late.
struct Latest {
    std::optional<Object> data;
    std::int64_t time = 0;

    void offer(std::optional<Object> candidate, std::optional<std::int64_t> modifiedAt) {
        if (!candidate || !modifiedAt || (data && *modifiedAt <= time)) return;
        data = std::move(candidate);
        time = *modifiedAt;
    }
};

} // namespace

bool MyFileObject::flush() {
    if (table_.alertRaised() || table_.lowMemory() || DENY_FLG) return false;
    data.set(kCounterKey, ++loaded_iterator);
    if (markerLost_) return writeEverything();

    Copy copy = IGNORE_FLG;
    if (copy == Copy::kNone) {
        copy = copyForPhase();
        if (copy != Copy::kNone) LAST_WRITE_NO = copy;
    }
    if (write(copy)) return true;
    IGNORE_FLG = LAST_WRITE_NO;
    return false;
}

void MyFileObject::clear() {
    if (table_.lowMemory()) return;
    // The marker goes first: a launch that does not find it starts afresh, whatever else is left.
    table_.storage_.removeNow(name_ + kMaster);
    table_.storage_.removeNow(name_ + kPrimary);
    initialise();
}

void MyFileObject::open() {
    if (table_.lowMemory()) return;
    table_.storage_.exists(name_ + kMaster) ? load() : create();
    if (DENY_FLG || table_.lowMemory()) return;
    takeOverLegacyObject();
    takeOverReserves();
}

void MyFileObject::load() {
    Reading primary = readFile(kPrimary);
    Reading secondary = readSavedObject(name_ + kSecondary);
    if (!primary.data && !secondary.data) {
        data = emptyRecord();
        if (primary.failed && secondary.failed) {
            table_.storage_.replace(name_ + kErrorLog, markerBytes());
            refuseWrites();
        }
        return;
    }

    const bool both = primary.data && secondary.data;
    const int lead = both ? counterOf(*primary.data) - counterOf(*secondary.data) : 0;
    const bool primaryWins = both ? lead > 0 : primary.data.has_value();
    data = std::move(primaryWins ? *primary.data : *secondary.data);
    loaded_iterator = counterOf(data);
    // Short of memory, the copy that could not be read may be sound, and the newer one.
    if (table_.lowMemory()) return;
    if (!both || std::abs(lead) > kMaxLag) write(primaryWins ? Copy::kSecondary : Copy::kPrimary);
    table_.storage_.removeNow(name_ + kErrorLog);
}

void MyFileObject::create() {
    const std::optional<Object> legacy = findLegacyCopy();
    if (table_.lowMemory()) return;
    initialise();
    fresh_ = !legacy;
    if (!legacy) return;
    merge(*legacy, data);
    write(Copy::kPrimary);
    write(Copy::kSecondary);
}

void MyFileObject::initialise() {
    if (table_.lowMemory()) return;
    data = emptyRecord();
    writeEverything();
}

void MyFileObject::refuseWrites() {
    data = emptyRecord();
    DENY_FLG = true;
    table_.ERROR_FLG = true;
}

void MyFileObject::onBatchEnded(bool written) {
    if (std::exchange(markerPending_, false)) markerLost_ = !written;
    if (std::exchange(fresh_, false) && !written) refuseWrites();
}

// Earlier versions kept the same two copies, but no marker and no counter.
std::optional<Object> MyFileObject::findLegacyCopy() {
    Latest latest;
    for (const char* suffix : {kSecondary, kPrimary}) {
        const std::optional<std::int64_t> time = table_.storage_.modifiedAt(name_ + suffix);
        if (!time) continue;
        Reading copy = suffix == kPrimary ? readFile(suffix) : readSavedObject(name_ + suffix);
        if (copy.data && copy.data->get(kCounterKey).toInt() == 0) latest.offer(std::move(copy.data), time);
    }
    return latest.data;
}

void MyFileObject::takeOverLegacyObject() {
    if (data.get(kConvertedKey).toInt() != 0) return;
    if (const Reading legacy = readSavedObject(name_); legacy.data) merge(*legacy.data, data);
    data.set(kConvertedKey, 1);
    flush();
}

void MyFileObject::takeOverReserves() {
    Latest latest;
    for (const char* suffix : kReserves) {
        const std::optional<std::int64_t> time = table_.storage_.modifiedAt(name_ + suffix);
        if (!time) continue;
        latest.offer(readFile(suffix).data, time);
        if (table_.lowMemory()) return;
        table_.storage_.removeAfterBatch(name_ + suffix);
    }
    if (!latest.data) return;
    merge(*latest.data, data);
    flush();
}

// A copy that holds anything but an object, such as the zeros that a power cut can leave, is as unreadable as
// one that is torn.
MyFileObject::Reading MyFileObject::readFile(const char* suffix) {
    const platform::FileContents file = table_.storage_.read(name_ + suffix);
    const auto value = file.status == FileStatus::kOk ? platform::amf::decode(file.bytes) : std::nullopt;
    const auto* object = value ? value->as<Object>() : nullptr;
    if (!object) return {.failed = true};
    return {.data = *object};
}

MyFileObject::Reading MyFileObject::readSavedObject(const std::string& name) {
    platform::SavedObjects::Loaded saved = table_.savedObjects_.load(name);
    if (saved.status == FileStatus::kOk) return {.data = std::move(saved.data)};
    // Only a shortage of memory says nothing about the copy itself.
    if (saved.status != FileStatus::kExhausted) return {.failed = true};
    table_.LESS_MEMORY_FLG = true;
    return {};
}

MyFileObject::Copy MyFileObject::copyForPhase() const {
    if (table_.activationFlg == StoreTable::Phase::kActive) return Copy::kPrimary;
    const bool leaving = table_.activationFlg == StoreTable::Phase::kDeactivating || table_.exitFlg;
    return leaving ? Copy::kSecondary : Copy::kNone;
}

bool MyFileObject::write(Copy copy) {
    switch (copy) {
        case Copy::kPrimary:
            data.set(kVersionKey, kVersion);
            return table_.storage_.replace(name_ + kPrimary, platform::amf::encode(data));
        case Copy::kSecondary: {
            Object saved = table_.savedObjects_.load(name_ + kSecondary).data;
            merge(data, saved);
            return table_.savedObjects_.save(name_ + kSecondary, saved);
        }
        case Copy::kNone: break;
    }
    return false;
}

// Both copies, and then the marker.
bool MyFileObject::writeEverything() {
    return table_.writeTogether([this] {
        table_.storage_.replace(name_ + kPrimary, platform::amf::encode(data));
        table_.savedObjects_.save(name_ + kSecondary, data);
        table_.storage_.replaceMarker(name_ + kMaster, markerBytes());
        table_.storage_.removeAfterBatch(name_ + kErrorLog);
        markerPending_ = true;
        markerLost_ = false;
    });
}

} // namespace app
