/*
 * Rebuilds the text of the story so far as HTML. backlogHtml walks the history and creates each
 * section anew, BacklogWriter turns its pages into entries, and breakLines wraps them. Wrapping
 * counts only the characters shown but copies the tags along with them.
 */
#include "dialogs/Backlog.h"

#include <algorithm>
#include <utility>

#include "app/Main.h"
#include "engine/Characters.h"
#include "engine/Section.h"
#include "screen/SerifText.h"
#include "screen/Utf16.h"

namespace dialogs {
namespace {

constexpr std::string_view FONT_COLOR_JI = "#FFFFFF";
constexpr std::string_view kNeverFirst = "、。，．・！？」』）＞]ー〜…ぁぃぅぇぉっゃゅょァィゥェォッャュョ々";
constexpr std::string_view kNeverLast = "「『（＜[";

// Looks at both sides of the gap, so an opening bracket stays with what follows it and a full stop
// with what precedes it.
bool mayBreakBetween(std::string_view before, std::string_view after) {
    return kNeverLast.find(before) == std::string_view::npos &&
           kNeverFirst.find(after) == std::string_view::npos;
}

// The characters of a text without those of its tags, as views into it.
std::vector<std::string_view> shownCharacters(std::string_view html) {
    std::vector<std::string_view> shown;
    bool inTag = false;
    for (const std::string_view unit : screen::utf16Units(html)) {
        if (unit == "<") inTag = true;
        // Stands between the two tests so that both angle brackets of a tag are left out as well.
        if (!inTag) shown.push_back(unit);
        if (unit == ">") inTag = false;
    }
    return shown;
}

// The first character that no longer fits a line. Those of ASCII take half a column.
std::size_t endOfLine(const std::vector<std::string_view>& shown, std::size_t start, int columns) {
    std::size_t end = start;
    for (int halves = 2 * columns; end < shown.size(); ++end) {
        // With 3 columns there are 6 halves: "ABあい" uses them all, and a further "う" would start
        // the next line.
        halves -= shown[end].size() == 1 ? 1 : 2;
        if (halves < 0) break;
    }
    return end;
}

class BacklogWriter {
public:
    explicit BacklogWriter(int columns) : columns_(columns) {}

    void addHeading(int sectionNo) {
        // A section without an entry in the table gets no heading.
        for (const auto& heading : engine::story::kHeadings) {
            if (heading.sectionNo == sectionNo) addEntry("", "＜" + std::string(heading.title) + "＞");
        }
    }

    void addPages(const engine::Section& section, std::size_t mostPages = SIZE_MAX) {
        const auto texts = section.getTextArray();
        const auto speakers = section.getSerifCharaArray();
        // Speakers are matched to pages by index, so there must be one for each page, empty for
        // narration.
        for (std::size_t i = 0; i < std::min(texts.size(), mostPages); ++i) addEntry(speakers[i], texts[i]);
    }

    std::string html;

private:
    void addEntry(const std::string& speaker, std::string text) {
        if (text.empty()) return;
        // The text's own line breaks go, as breakLines sets new ones for this width.
        std::erase(text, '\n');
        if (speaker.empty()) {
            html.append("<font color=\"").append(FONT_COLOR_JI).append("\">");
            html += breakLines(text, columns_) + "</font>";
        } else {
            html += speaker == engine::kOreName ? speaker : screen::changeTextNameFont(speaker);
            // The brackets are added before wrapping so that they count towards the width.
            html += "\n" + breakLines("「" + text + "」", columns_);
        }
        html += "\n\n";
    }

    int columns_;
};

} // namespace

// Needs at least 1 column: with 0 nothing would fit, and the loop would never move on.
std::string breakLines(std::string_view html, int columns) {
    const auto shown = shownCharacters(html);
    std::string broken;
    const char* copied = html.data();
    // With 3 columns, "あいう。え" fills up after "う", but "。" may not begin a line. The break moves
    // back one character and gives "あい" and "う。え".
    for (std::size_t start = 0, end = 0; (end = endOfLine(shown, start, columns)) < shown.size();) {
        std::size_t next = end;
        while (next > start && !mayBreakBetween(shown[next - 1], shown[next])) --next;
        // If no break is allowed anywhere in the line, it is cut where it is full, so that the
        // loop still advances.
        start = next > start ? next : end;
        // Copies from the original text up to the next line's first character, so tags between the
        // two lines stay before the break.
        broken.append(std::exchange(copied, shown[start].data()), shown[start].data()).push_back('\n');
    }
    return broken.append(copied, html.data() + html.size());
}

std::string backlogHtml(app::Main& main, const engine::Section* running, int columns) {
    BacklogWriter writer(columns);
    // Stops short of the present step, whose pages come from `running`.
    for (int step = 0; step < std::min<int>(main.sequenceNo, main.sequenceArray.size()); ++step) {
        if (const auto section = engine::Section::create(main.sequenceArray[step], main)) {
            writer.addHeading(section->sectionNo());
            writer.addPages(*section);
        }
    }
    // Page numbers count from 0: on page 2, three pages are added. No heading is written for this
    // section.
    if (running) writer.addPages(*running, running->nowPageNo + 1);
    return std::move(writer.html);
}

} // namespace dialogs
