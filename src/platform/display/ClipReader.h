#pragma once

#include <yaml-cpp/yaml.h>

#include <set>

#include "platform/display/ClipLibrary.h"

namespace platform {

inline const std::string kStylesFile = "styles";

ClipSpec readClip(ClipLibrary& library, const std::string& symbol, const ClipLibrary::Params& params);

// A value in a clip's file. It fills in the clip's parameters, and knows where it stands when it fails.
class Field {
public:
    struct Source {
        ClipLibrary& library;
        std::string symbol;
        ClipLibrary::Params params;
    };

    Field(YAML::Node node, const Source& source) : node_(std::move(node)), source_(&source) {}

    const Source& source() const { return *source_; }
    int line() const { return node_.Mark().line + 1; }
    [[noreturn]] void fail(const std::string& problem) const;

    std::string string() const;
    double number() const;
    int integer() const { return static_cast<int>(number()); }
    bool flag() const;
    std::uint32_t color() const;
    Point point() const;
    Rect rect() const;
    // A single value counts as a list of one.
    std::vector<Field> list() const;
    std::vector<Field> list(std::size_t length) const;
    std::vector<std::pair<Field, Field>> entries() const;

private:
    YAML::Node node_;
    const Source* source_;
};

// The entries of a mapping, handed out by key. Whatever nobody asked for is a misspelling.
class Fields {
public:
    explicit Fields(const Field& mapping);

    const Field& whole() const { return whole_; }
    bool has(const std::string& key) const { return fields_.contains(key); }
    const Field* take(const std::string& key);
    const Field& need(const std::string& key);
    // Adds the entries that are not there yet.
    void fallBackOn(const Field& mapping);
    void rejectRest() const;

private:
    Field whole_;
    std::map<std::string, Field> fields_;
    std::set<std::string> taken_;
};

// How to make the artwork or text field that a child's entries describe.
std::function<std::unique_ptr<Node>(Stage&)> readLeaf(Fields& fields);

} // namespace platform
