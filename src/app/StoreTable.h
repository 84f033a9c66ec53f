#pragma once

#include <functional>
#include <map>
#include <memory>

#include "app/MyFileObject.h"
#include "platform/files/SavedObjects.h"
#include "platform/files/Storage.h"

namespace app {

// The open save stores of one run, and what they share: the storage, the phase of the app's life, which picks
// the copy that a flush writes, and the alert, after which none of them writes any more.
class StoreTable {
public:
    enum class Phase { kActive, kDeactivating, kInactive };

    // Opens the named stores at once, in one batch.
    explicit StoreTable(platform::FileSystem& files, const std::vector<std::string>& names = {});

    // The store of that name, which the first call loads or creates.
    MyFileObject& getLocal(const std::string& name);

    // Gathers all that `changes` writes into one batch, and tells whether that reached the disk.
    bool writeTogether(const std::function<void()>& changes);

    // Whether a store could not be opened. From then on nothing is saved, and the player must be told.
    bool alertRaised() const { return ALERT_FLG; }
    // The alert's way out: creates every open store anew, for the next launch.
    void wipeAll();

    Phase activationFlg = Phase::kActive;
    bool exitFlg = false;

private:
    friend class MyFileObject;

    bool lowMemory() const { return LESS_MEMORY_FLG || storage_.exhausted(); }

    platform::Storage storage_;
    platform::SavedObjects savedObjects_{storage_};
    std::map<std::string, std::unique_ptr<MyFileObject>> stores_;
    bool ERROR_FLG = false;
    bool LESS_MEMORY_FLG = false;
    bool ALERT_FLG = false;
};

} // namespace app
