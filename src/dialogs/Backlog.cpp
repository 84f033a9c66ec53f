#include "dialogs/Backlog.h"

#include <algorithm>

#include "app/Main.h"
#include "engine/Characters.h"
#include "engine/Section.h"
#include "screen/SerifText.h"

namespace dialogs {
namespace {

constexpr const char* FONT_COLOR_JI = "#FFFFFF";

void appendEntry(std::string& html, const std::string& speaker, std::string text) {
    if (text.empty()) return;
    std::erase(text, '\n');
    if (speaker.empty()) {
        html += std::string("<font color=\"") + FONT_COLOR_JI + "\">" + text + "</font>";
    } else {
        html += (speaker == engine::kOreName ? speaker : screen::changeTextNameFont(speaker)) + "\n「" +
                text + "」";
    }
    html += "\n\n";
}

void appendPages(std::string& html, const engine::Section& section, std::size_t mostPages = SIZE_MAX) {
    const auto texts = section.getTextArray();
    const auto speakers = section.getSerifCharaArray();
    for (std::size_t i = 0; i < std::min(texts.size(), mostPages); ++i)
        appendEntry(html, speakers[i], texts[i]);
}

void appendHeading(std::string& html, int sectionNo) {
    for (const auto& heading : engine::story::kHeadings) {
        if (heading.sectionNo == sectionNo) appendEntry(html, "", "＜" + std::string(heading.title) + "＞");
    }
}

} // namespace

std::string backlogHtml(app::Main& main, const engine::Section* running) {
    std::string html;
    for (int step = 0; step < std::min<int>(main.sequenceNo, main.sequenceArray.size()); ++step) {
        if (const auto section = engine::Section::create(main.sequenceArray[step], main)) {
            appendHeading(html, section->sectionNo());
            appendPages(html, *section);
        }
    }
    if (running) appendPages(html, *running, running->nowPageNo + 1);
    return html;
}

} // namespace dialogs
