/*
 * Lays out the answers of the choices as text tables, one row to a question and one cell to an
 * option. makeQuestionTables goes through the chapters and the kinds of table, and makeTable
 * gathers the rows of one such pair from the scripts. Rows and cells are found by position alone,
 * so gaps must be kept and a separator must not occur inside a cell.
 */
#include "script/QuestionTables.h"

#include <algorithm>

#include "engine/QuestionTable.h"

namespace script {
namespace {

using engine::Page;
using engine::QuestionTable;

// Tells which choices a table collects, by selectType, and what it says of each option, by cell.
struct TableKind {
    std::string_view name;
    int selectType;
    std::string (*cell)(const Option&);
};

std::string answerCell(const Option& option) {
    std::string cell = option.text;
    // A line break inside an answer gets a mark of its own, to be told from the table's
    // separators.
    std::ranges::replace(cell, '\n', QuestionTable::kAnswerBreak);
    return cell;
}

constexpr TableKind kTableKinds[] = {
    {QuestionTable::Q_ANS_TABLE_NAME, Page::SELECT_TYPE_QUESTION, answerCell},
    {QuestionTable::Q_KANOP_TABLE_NAME, Page::SELECT_TYPE_QUESTION,
     [](const Option& option) { return std::to_string(option.kanoPoints); }},
    {QuestionTable::Q_GALP_TABLE_NAME, Page::SELECT_TYPE_QUESTION,
     [](const Option& option) { return std::to_string(option.galPoints); }},
    {QuestionTable::LIMQ_ANS_TABLE_NAME, Page::SELECT_TYPE_LIMITQ, answerCell},
    {QuestionTable::LIMQ_P_TABLE_NAME, Page::SELECT_TYPE_LIMITQ,
     [](const Option& option) { return std::to_string(int{option.hit}); }},
};

std::string join(const std::vector<std::string>& parts, char separator) {
    std::string joined;
    // The separator after the last part is dropped again. Empty parts keep their place: "", "a"
    // and "b" with a comma give ",a,b".
    for (const std::string& part : parts) joined += part + separator;
    if (!joined.empty()) joined.pop_back();
    return joined;
}

std::string makeTable(const TableKind& kind, int chapterNo, const std::map<int, Script>& scripts) {
    std::vector<std::string> rows;
    for (const auto& [sectionNo, script] : scripts) {
        if (script.chapterNo != chapterNo || script.choicePage < 0) continue;
        const Page& page = script.pages[script.choicePage];
        if (page.selectType != kind.selectType) continue;

        // The question's number is its row. With questions 0 and 2 there are three rows, and the
        // middle one stays empty.
        rows.resize(std::max<std::size_t>(rows.size(), page.questionNo + 1));
        // A filled row is never empty, because the parser demands at least two answers and so at
        // least one separator.
        if (!rows[page.questionNo].empty()) {
            throw ScriptError(script.file, script.choiceLine,
                              "the chapter already has a question of this number");
        }
        std::vector<std::string> cells;
        for (const Option& option : script.options) cells.push_back(kind.cell(option));
        rows[page.questionNo] = join(cells, QuestionTable::kCellSeparator);
    }
    return join(rows, QuestionTable::kRowSeparator);
}

} // namespace

std::map<std::string, std::string> makeQuestionTables(const std::map<int, Script>& scripts) {
    std::map<std::string, std::string> tables;
    for (int chapterNo = 0; chapterNo < QuestionTable::kChapterCount; ++chapterNo) {
        for (const TableKind& kind : kTableKinds) {
            // A chapter without questions gets its tables too, with empty text.
            tables[std::string(kind.name) + std::to_string(chapterNo)] = makeTable(kind, chapterNo, scripts);
        }
    }
    return tables;
}

} // namespace script
