/*
 * Turns a Story into C++ source text and puts it on disk. Pages become designated initializers,
 * sections become arrays with a SectionScript around them, and writeCode strings the sections of a
 * chapter together into one file. The catalogue then refers to those sections by the names that
 * sectionCode gave them, so both places must spell Section<N> alike. Texts and numbers pass
 * through the literal overloads, which keeps the escaping in one spot.
 */
#include "CodeWriter.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "script/PageFields.h"
#include "script/Words.h"

namespace {

constexpr std::string_view kOpening =
    "// Made by story_compiler from story/. Edit the scripts instead.\n"
    "#include \"engine/StoryData.h\"\n\nnamespace engine::story {\n\n";
constexpr std::string_view kClosing = "}  // namespace engine::story\n";

// The length is spelled out because counting it costs the compiler more than all the rest.
std::string literal(std::string_view text) {
    // std::quoted escapes quotes and backslashes but leaves line breaks, which may not stand raw
    // in a literal. The size is that of the text before escaping: a"b is written as "a\"b" with
    // length 3.
    std::ostringstream quoted;
    quoted << std::quoted(text);
    const std::string escaped =
        script::replaceAll(script::replaceAll(quoted.str(), "\n", "\\n"), "\r", "\\r");
    return "std::string_view(" + escaped + ", " + std::to_string(text.size()) + ")";
}

std::string literal(double number) {
    std::ostringstream text;
    // Integers and flags come this way too, so true is written as 1. The stream's default format
    // keeps six significant digits: 0.12345678 becomes 0.123457.
    text << number;
    return text.str();
}

template <typename Range, typename Writer>
std::string list(const Range& values, Writer write, std::string_view separator = ", ") {
    std::string text = "{";
    // The separator follows the last value as well, which a braced list allows: 1 and 2 give "{1,
    // 2, }". An empty range gives "{}".
    for (const auto& value : values) text.append(write(value)).append(separator);
    return text + "}";
}

template <typename Range>
std::string literals(const Range& values) {
    return list(values, [](const auto& value) { return literal(value); });
}

std::string literal(const engine::Page::ChoiceTexts& texts) {
    return literals(texts);
}

std::string pageCode(const engine::Page& page) {
    std::string code = "{";
    // Designators must stand in the order of declaration, and forEachSetField visits the fields in
    // that order. A page with nothing set becomes "{}", which leaves the defaults to the compiler.
    script::forEachSetField(page, [&code](std::string_view name, const auto& value) {
        code += "." + std::string(name) + " = " + literal(value) + ", ";
    });
    return code + "}";
}

std::string sectionCode(const engine::SectionScript& section) {
    const std::string number = std::to_string(section.sectionNo);
    std::ostringstream code;
    code << "constexpr Page kPages" << number << "[] = " << list(section.pages, pageCode, ",\n") << ";\n";
    // C++ has no empty arrays, so a section without successors gets no kNext and an empty pair of
    // braces below. Pages need no such test, because the parser refuses a section that has none.
    if (!section.next.empty())
        code << "constexpr int kNext" << number << "[] = " << literals(section.next) << ";\n";
    // constexpr alone would keep the name inside its own file; extern lets catalogue.cpp take its
    // address. The values go by position, so their order must follow the members of SectionScript.
    code << "extern constexpr SectionScript Section" << number << " = {" << number << ", kPages" << number
         << ", " << (section.next.empty() ? "{}" : "kNext" + number) << ", " << section.chapEndFlg << ", "
         << section.badEndFlg << ", " << section.badEndContinueSectionNo << ", " << section.badEndRootFlg
         << ", " << section.endFlg << ", " << section.endNo << "};\n\n";
    return code.str();
}

// The array has a name of its own because a constexpr span must point at an object with static
// storage.
std::string spanCode(const std::string& type, const std::string& name, const std::string& values) {
    return "constexpr " + type + " " + name + "Data[] = " + values + ";\nconstexpr std::span<" + type +
           " const> " + name + " = " + name + "Data;\n\n";
}

std::string catalogueCode(const script::Story& story) {
    const auto address = [](const auto& entry) { return "&Section" + std::to_string(entry.first); };
    const auto table = [](const auto& entry) { return literals(std::array{entry.first, entry.second}); };
    const auto heading = [](const auto& entry) {
        return "{" + std::to_string(entry.first) + ", " + literal(entry.second) + "}";
    };
    const auto item = [](const script::Item& item) {
        return literals(std::array{item.name, item.description});
    };

    std::string code;
    // The declarations come first, since kSections below takes the address of each of these
    // sections.
    for (const auto& [sectionNo, script] : story.scripts) {
        code += "extern const SectionScript Section" + std::to_string(sectionNo) + ";\n";
    }
    return code + spanCode("const SectionScript*", "kSections", list(story.scripts, address)) +
           spanCode("TableText", "kQuestionTables", list(story.questionTables, table)) +
           spanCode("Heading", "kHeadings", list(story.headings, heading)) +
           spanCode("ItemText", "kItems", list(story.items, item)) +
           spanCode("std::string_view", "kEndingTitles", literals(story.endingTitles)) +
           spanCode("std::string_view", "kBadEndTitles", literals(story.badEndTitles));
}

void writeIfChanged(const std::filesystem::path& file, const std::string& body) {
    const std::string text = std::string(kOpening) + body + std::string(kClosing);
    std::ostringstream old;
    // A file that does not exist reads as empty. That never equals the new text, which has at
    // least the opening, so the file is written.
    old << std::ifstream(file).rdbuf();
    if (old.str() == text) return;
    // Without the flush, a full disk might show only when the stream closes, after the test.
    if (!(std::ofstream(file) << text << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

void writeCode(const script::Story& story, const std::filesystem::path& folder) {
    std::map<int, std::string> chapters;
    for (const auto& [sectionNo, script] : story.scripts)
        chapters[script.chapterNo] += sectionCode(script.section());

    // An output stream creates files but no folders.
    std::filesystem::create_directories(folder);
    for (const auto& [chapterNo, code] : chapters) {
        writeIfChanged(folder / ("chapter" + std::to_string(chapterNo) + ".cpp"), code);
    }
    writeIfChanged(folder / "catalogue.cpp", catalogueCode(story));
}
