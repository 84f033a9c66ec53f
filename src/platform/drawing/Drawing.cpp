/*
 * Parses one SVG source and settles which of its options are on. The constructor collects the
 * option groups and the aliases from the root element, and activeTags then picks from them for one
 * use of the drawing.
 */
#include "platform/drawing/Drawing.h"

#include <algorithm>
#include <iterator>

#include "platform/ContentError.h"
#include "platform/Strings.h"

namespace platform {
namespace {

bool holds(const std::vector<std::string>& tags, const std::string& tag) {
    return std::ranges::find(tags, tag) != tags.end();
}

} // namespace

Drawing::Drawing(std::string drawingName, const std::string& source) : name(std::move(drawingName)) {
    if (const auto result = xml.load_string(source.c_str()); !result) {
        const auto end = source.begin() + std::min<std::ptrdiff_t>(result.offset, std::ssize(source));
        throw ContentError(name + ".svg:" + std::to_string(std::count(source.begin(), end, '\n') + 1) + ": " +
                           result.description());
    }
    for (const auto& group : split(attribute("data-options"), ";")) {
        // A group may carry a label, as in "mood: happy sad"; without a colon, npos + 1 is 0 and
        // the whole text is read. Empty groups are dropped because activeTags takes the front of
        // each.
        if (auto tags = split(group.substr(group.find(':') + 1)); !tags.empty()) groups.push_back(tags);
    }
    for (const auto alias : root().children("alias")) {
        aliases.emplace_back(alias.attribute("name").value(), split(alias.attribute("tags").value()));
    }
}

bool Drawing::offers(const std::string& tag) const {
    return std::ranges::any_of(groups, [&](const auto& group) { return holds(group, tag); }) ||
           std::ranges::any_of(aliases, [&](const auto& alias) { return alias.first == tag; });
}

Tags Drawing::activeTags(const std::vector<std::string>& asked, Tags inherited) const {
    // A tag that is asked for outright comes last, so that it wins over one that an alias brings.
    std::vector<std::string> wanted;
    for (const auto& [alias, tags] : aliases) {
        if (holds(asked, alias)) wanted.insert(wanted.end(), tags.begin(), tags.end());
    }
    wanted.insert(wanted.end(), asked.begin(), asked.end());

    Tags active = std::move(inherited);
    active.insert(wanted.begin(), wanted.end());
    Tags chosen;
    for (const auto& group : groups) {
        // An active tag is the fallback; the last wanted one in the group beats it. With an alias
        // cry for sad, asking for "cry happy" makes `wanted` sad, cry, happy, so happy is kept.
        auto kept = std::ranges::find_if(group, [&](const auto& tag) { return active.contains(tag); });
        for (const auto& tag : wanted) {
            if (holds(group, tag)) kept = std::ranges::find(group, tag);
        }
        chosen.insert(kept == group.end() ? group.front() : *kept);
    }
    // The choices are merged after all groups are cleared, since a tag may stand in two of them.
    // Tags of no group stay active.
    for (const auto& group : groups) {
        for (const auto& tag : group) active.erase(tag);
    }
    active.merge(chosen);
    for (const auto& [alias, tags] : aliases) {
        if (active.contains(alias) && !holds(asked, alias)) active.insert(tags.begin(), tags.end());
    }
    return active;
}

} // namespace platform
