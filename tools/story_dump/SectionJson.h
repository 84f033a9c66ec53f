/*
 * Converts a section to a JSON object, taking the names and values of each page's fields from
 * forEachSetField. The flags of the section itself are written even when they are 0.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/StoryData.h"
#include "script/PageFields.h"

// A section with its pages. The fields of a page that hold their default are left out.
inline nlohmann::json sectionJson(const engine::SectionScript& section) {
    // Starts as an array, so that a section without pages gives [] and not null.
    auto pages = nlohmann::json::array();
    for (const engine::Page& page : section.pages) {
        nlohmann::json& fields = pages.emplace_back();
        script::forEachSetField(
            page, [&fields](std::string_view name, const auto& value) { fields[name] = value; });
    }
    // int{} makes the flags numbers in the JSON.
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
