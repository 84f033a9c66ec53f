/*
 * Turns a story folder into one Story, or throws. The catalogues come first, because parsing a
 * script needs the items; each .story file is then parsed and stored under its section number.
 * Mistakes in scripts are gathered, one per file, while a mistake in a catalogue ends the reading
 * at once.
 */
#include "script/Story.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <regex>
#include <set>

#include "script/QuestionTables.h"
#include "script/ScriptParser.h"

namespace script {
namespace {

namespace fs = std::filesystem;

// The callback runs inside the try block, so that a missing key or a wrong type is also reported
// with its file. yaml-cpp counts lines from 0, hence the + 1.
template <typename Reader>
void readYaml(const fs::path& file, Reader read) {
    try {
        read(YAML::LoadFile(file));
    } catch (const YAML::Exception& error) {
        throw ScriptError(file, error.mark.line + 1, error.msg);
    }
}

void readCatalogues(const fs::path& folder, Story& story) {
    readYaml(folder / "items.yaml", [&](const YAML::Node& items) {
        for (const YAML::Node& item : items) {
            story.items.push_back({item["id"].as<std::string>(), item["name"].as<std::string>(),
                                   item["description"].as<std::string>()});
        }
    });
    readYaml(folder / "endings.yaml", [&](const YAML::Node& titles) {
        story.endingTitles = titles["endings"].as<std::vector<std::string>>();
        story.badEndTitles = titles["bad-ends"].as<std::vector<std::string>>();
    });
    readYaml(folder / "headings.yaml",
             [&](const YAML::Node& headings) { story.headings = headings.as<std::map<int, std::string>>(); });
}

void readScript(const fs::path& file, Story& story) {
    // chapter2/15.story gives chapter 2 and section 15. The limits on the digits keep std::stoi in
    // range.
    static const std::regex kPlace(R"(chapter(\d{1,2})/(\d{1,4})\.story$)");
    const std::string path = file.generic_string();
    std::smatch place;
    if (!std::regex_search(path, place, kPlace)) {
        throw ScriptError(file, 1, "a script must be named chapter<N>/<section>.story");
    }
    std::ifstream source(file);
    Script script = parseScript(source, file, story.items);
    script.chapterNo = std::stoi(place[1]);
    script.header.sectionNo = std::stoi(place[2]);
    // Moving a std::deque leaves its strings in place, so views into the script's texts stay valid
    // in the map.
    if (!story.scripts.emplace(std::stoi(place[2]), std::move(script)).second) {
        throw ScriptError(file, 1, "another chapter has a section of this number");
    }
}

void checkLinks(const Story& story) {
    for (const auto& [sectionNo, script] : story.scripts) {
        for (const auto& [target, line] : script.mentionedSections) {
            if (!story.scripts.contains(target)) {
                throw ScriptError(script.file, line, "there is no section " + std::to_string(target));
            }
        }
    }
}

} // namespace

engine::SectionScript Script::section() const {
    engine::SectionScript whole = header;
    whole.pages = pages;
    whole.next = next;
    return whole;
}

Story readStory(const fs::path& folder) {
    Story story;
    readCatalogues(folder, story);

    // Directory iteration has no fixed order. Sorting keeps the messages in the same order on each
    // run.
    std::set<fs::path> files;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() == ".story") files.insert(file);
    }
    std::string mistakes;
    for (const fs::path& file : files) {
        try {
            readScript(file, story);
        } catch (const ScriptError& error) {
            mistakes += (mistakes.empty() ? "" : "\n") + std::string(error.what());
        }
    }
    // Must come before the link check: a script that failed is not in the map, and links to it
    // would be reported as broken.
    if (!mistakes.empty()) throw std::runtime_error(mistakes);

    checkLinks(story);
    story.questionTables = makeQuestionTables(story.scripts);
    return story;
}

} // namespace script
