#pragma once

#include <map>

#include "platform/files/FileSystem.h"

namespace platform {

// Files in memory that can be told to fail or to stop at any operation. A copy of it is a copy of the disk.
class MemoryFileSystem final : public FileSystem {
public:
    enum class Fault {
        kFail,    // That one operation fails; a write leaves half of its bytes.
        kExhaust, // Likewise, but a read or a write reports exhaustion.
        kStop,    // The power is cut: what was not synced is torn, and nothing changes any more.
    };

    // Strikes after that many further operations have gone well.
    void inject(Fault fault, int operationsBefore = 0);
    bool faultStruck() const { return faultAt_ && operations_ > *faultAt_; }
    // Switches the machine on again.
    void clearFault() { faultAt_.reset(); }

    int operations() const { return operations_; }
    int syncs() const { return syncs_; }

    bool exists(const std::string& path) override;
    std::optional<std::int64_t> modifiedAt(const std::string& path) override;
    FileContents read(const std::string& path) override;
    FileStatus write(const std::string& path, std::string_view bytes) override;
    bool sync(const std::string& path) override;
    bool syncAll() override;
    bool rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;

private:
    struct File {
        std::string bytes;
        std::int64_t modifiedAt = 0;
        bool synced = false;
    };

    // Counts an operation and tells whether it may go ahead.
    bool proceed();
    FileStatus failure() const;

    std::map<std::string, File> files_;
    int operations_ = 0;
    int syncs_ = 0;
    Fault fault_ = Fault::kFail;
    std::optional<int> faultAt_;
};

} // namespace platform
