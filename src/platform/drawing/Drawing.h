#pragma once

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

namespace platform {

using Tags = std::set<std::string>;
using Palette = std::map<std::string, std::string>;

// One parsed SVG file with its options, aliases and palettes still unresolved.
struct Drawing {
    Drawing(std::string name, const std::string& source);

    pugi::xml_node root() const { return xml.document_element(); }
    std::string attribute(const char* key) const { return root().attribute(key).value(); }
    bool offers(const std::string& tag) const;
    // One tag of each group (asked for, else inherited, else the first), and what the aliases add.
    Tags activeTags(const std::vector<std::string>& asked, Tags inherited) const;

    std::string name;
    pugi::xml_document xml;
    std::vector<std::vector<std::string>> groups;
    std::vector<std::pair<std::string, std::vector<std::string>>> aliases;
};

} // namespace platform
