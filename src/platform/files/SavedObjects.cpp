/*
 * Turns named objects into AMF bytes and back, and leaves whole replacement and batching to
 * Storage.
 */
#include "platform/files/SavedObjects.h"

#include "platform/amf/Codec.h"
#include "platform/files/Storage.h"

namespace platform {

SavedObjects::Loaded SavedObjects::load(const std::string& name) {
    const FileContents file = storage_.read(pathOf(name));
    // Passed on unchanged, so that a caller can tell a failed read from an absent file.
    if (file.status != FileStatus::kOk) return {file.status};
    const std::optional<amf::Value> value = amf::decode(file.bytes);
    if (!value || !value->as<amf::Object>()) return {FileStatus::kMissing};
    return {FileStatus::kOk, *value->as<amf::Object>()};
}

bool SavedObjects::save(const std::string& name, const amf::Object& data) {
    return storage_.replace(pathOf(name), amf::encode(data));
}

} // namespace platform
