// Prints the story that is compiled into the game as JSON.
#include <iostream>

#include "SectionJson.h"

int main() {
    nlohmann::json story;
    for (const engine::SectionScript* section : engine::story::kSections) {
        story["sections"].push_back(sectionJson(*section));
    }
    for (const engine::TableText& table : engine::story::kQuestionTables)
        story["tables"][table.name] = table.text;
    std::cout << story.dump(1) << '\n';
}
