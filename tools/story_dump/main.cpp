// Prints the story that is compiled into the game as JSON.
#include <future>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/StoryData.h"
#include "platform/Assets.h"
#include "platform/drawing/Composition.h"
#include "script/PageFields.h"

namespace {

using nlohmann::json;

using PictureNames = std::map<std::string_view, std::string_view>; // By picture line.

// Two lines can draw the same, as `bar` and `bar day` do. Both go by one of them, so that two pictures have
// one name exactly when they are drawn the same, also behind a close-up.
PictureNames namePictures() {
    PictureNames names;
    for (const engine::SectionScript* section : engine::story::kSections) {
        for (const engine::Page& page : section->pages) names[page.picture];
    }
    std::vector<std::string_view> lines;
    for (const auto& [line, name] : names) lines.push_back(line);

    constexpr std::size_t kWorkers = 8;
    const platform::DrawingLibrary drawings(platform::findAssets());
    std::vector<std::size_t> contents(lines.size());
    const auto composeFrom = [&](std::size_t first) {
        for (std::size_t i = first; i < lines.size(); i += kWorkers) {
            contents[i] = pictureIdentity(drawings, std::string(lines[i]));
        }
    };
    std::vector<std::future<void>> workers;
    for (std::size_t i = 0; i < kWorkers; ++i)
        workers.push_back(std::async(std::launch::async, composeFrom, i));
    for (std::future<void>& worker : workers) worker.get();

    std::map<std::size_t, std::string_view> byContent;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        names[lines[i]] = byContent.try_emplace(contents[i], lines[i]).first->second;
    }
    return names;
}

// The fields that hold their default are left out, and the marks are numbers, as in the saves.
json pageJson(const engine::Page& page, std::size_t pageNo, const PictureNames& pictures) {
    json fields{{"pageNo", pageNo}};
    script::forEachSetField(page, [&fields](std::string_view name, const auto& value) {
        fields[name] = value;
        const bool isSwitch = name == "seLoopFlg" || name == "seSingleMode";
        if (fields[name].is_boolean() && !isSwitch) fields[name] = 1;
    });
    fields["picture"] = pictures.at(page.picture);
    return fields;
}

json sectionJson(const engine::SectionScript& section, const PictureNames& pictures) {
    json pages = json::array();
    for (const engine::Page& page : section.pages) pages.push_back(pageJson(page, pages.size(), pictures));
    return {{"sectionNo", section.sectionNo},
            {"next", std::vector(section.next.begin(), section.next.end())},
            {"chapEndFlg", int{section.chapEndFlg}},
            {"badEndFlg", int{section.badEndFlg}},
            {"badEndContinueSectionNo", section.badEndContinueSectionNo},
            {"badEndRootFlg", int{section.badEndRootFlg}},
            {"endFlg", int{section.endFlg}},
            {"endNo", section.endNo},
            {"pages", std::move(pages)}};
}

} // namespace

int main() try {
    json story;
    const PictureNames pictures = namePictures();
    for (const engine::SectionScript* section : engine::story::kSections) {
        story["sections"].push_back(sectionJson(*section, pictures));
    }
    for (const engine::TableText& table : engine::story::kQuestionTables) {
        story["tables"][table.name] = table.text;
    }
    std::cout << story.dump(1) << '\n';
} catch (const std::exception& error) {
    std::cerr << "story_dump: " << error.what() << '\n';
    return 1;
}
