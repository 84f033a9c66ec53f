#pragma once

#include "platform/amf/Value.h"
#include "platform/files/FileSystem.h"

namespace platform {

class Storage;

// Objects saved by name. Each is one AMF 3 file in a folder of their own, apart from the app's plain files.
class SavedObjects {
public:
    struct Loaded {
        FileStatus status = FileStatus::kMissing; // One that is empty or damaged counts as missing.
        amf::Object data;
    };

    explicit SavedObjects(Storage& storage) : storage_(storage) {}

    Loaded load(const std::string& name);
    bool save(const std::string& name, const amf::Object& data);

    static std::string pathOf(const std::string& name) { return "objects/" + name; }

private:
    Storage& storage_;
};

} // namespace platform
