#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/StoryData.h"

namespace script {

// A mistake in the story's sources. The message starts with the file and the line.
class ScriptError : public std::runtime_error {
public:
    ScriptError(const std::filesystem::path& file, int line, const std::string& what)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what) {}
};

// An option of a question or a turning point.
struct Option {
    std::string text;
    int kanoPoints = 0;
    int galPoints = 0;
    bool hit = false; // Takes a segment off the AT gauge.
};

struct Picture {
    std::string_view text;
    int line = 0;
};

// A script as it was read. It cannot be copied, because its pages point into its own texts.
struct Script {
    Script() = default;
    Script(Script&&) = default;

    // The section in the form that the game reads.
    engine::SectionScript section() const;

    std::filesystem::path file;
    int chapterNo = 0;
    engine::SectionScript header; // The number and the flags.
    std::vector<engine::Page> pages;
    std::vector<int> next;
    std::map<int, Picture> pictures; // By frame.
    int choicePage = -1;
    int choiceLine = 0;
    std::vector<Option> options;
    std::map<int, int> mentionedSections; // Each with the line that names it.
    std::map<std::string_view, int> mentionedEffects;
    std::deque<std::string> texts;
};

struct Item {
    std::string id;
    std::string name;
    std::string description;
};

// Everything under story/, read and checked.
struct Story {
    std::map<int, Script> scripts; // By section number.
    std::vector<Item> items;       // By item id.
    std::vector<std::string> endingTitles;
    std::vector<std::string> badEndTitles;
    std::map<int, std::string> headings;               // By section number.
    std::map<std::string, std::string> questionTables; // By name.
};

// Throws a std::runtime_error that lists the first mistake of each file.
Story readStory(const std::filesystem::path& folder);

} // namespace script
