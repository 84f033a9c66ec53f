/*
 * Opens stores on demand and groups their writes into batches, which may nest: the constructor's
 * batch encloses the one that getLocal begins for each store.
 */
#include "app/StoreTable.h"

namespace app {

StoreTable::StoreTable(platform::FileSystem& files, const std::vector<std::string>& names) : storage_(files) {
    writeTogether([&] {
        for (const std::string& name : names) getLocal(name);
    });
}

MyFileObject& StoreTable::getLocal(const std::string& name) {
    std::unique_ptr<MyFileObject>& store = stores_[name];
    if (!store) {
        store.reset(new MyFileObject(*this, name));
        writeTogether([&] { store->open(); });
        if (ERROR_FLG || lowMemory()) ALERT_FLG = true;
    }
    return *store;
}

bool StoreTable::writeTogether(const std::function<void()>& changes) {
    storage_.beginBatch();
    changes();
    const bool written = storage_.endBatch();
    // Still inside an outer batch, so the stores hear of the outcome, and the alert is updated,
    // only when the outermost one ends.
    if (storage_.inBatch()) return written;
    for (const auto& [name, store] : stores_) store->onBatchEnded(written);
    if (ERROR_FLG) ALERT_FLG = true;
    return written;
}

void StoreTable::wipeAll() {
    writeTogether([this] {
        for (const auto& [name, store] : stores_) store->initialise();
    });
}

} // namespace app
