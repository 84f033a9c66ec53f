/*
 * Turns the question tables of the story from text into rows of answers or points. Each getter
 * names a kind of table, and findRow() joins it to the chapter number to get the table's name,
 * parses the text on the first request and keeps the rows. A question without a row gives null, so
 * callers have to test the result.
 */
#include "engine/QuestionTable.h"

#include <algorithm>
#include <cstdlib>

#include "engine/StoryData.h"

namespace engine {
namespace {

// Keeps empty parts: "a,,b" split at commas gives "a", "" and "b", and an empty text gives one
// empty part.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator) {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

void addCell(QuestionTable::Answers& row, std::string cell) {
    std::ranges::replace(cell, QuestionTable::kAnswerBreak, '\r');
    row.push_back(std::move(cell));
}

// A cell that does not start with a number is worth nothing.
void addCell(QuestionTable::Points& row, const std::string& cell) {
    row.push_back(std::atoi(cell.c_str()));
}

} // namespace

QuestionTable::QuestionTable() : QuestionTable(story::kQuestionTables) {}

QuestionTable::QuestionTable(std::span<const TableText> texts) {
    for (const TableText& table : texts) texts_[table.name] = table.text;
}

template <typename Row>
const Row* QuestionTable::findRow(Tables<Row>& tables, std::string_view kind, int chapterNo, int qNo) {
    // try_emplace() leaves a table that is already there untouched, and isNew keeps it from being
    // parsed again. A name without a text is stored as an empty table.
    const auto [table, isNew] = tables.try_emplace(std::string(kind) + std::to_string(chapterNo));
    auto& [name, rows] = *table;
    if (const auto text = texts_.find(name); isNew && text != texts_.end()) {
        for (const std::string& line : split(text->second, kRowSeparator)) {
            Row& row = rows.emplace_back();
            // The empty row stays in the list, so that later questions keep their numbers. The
            // return below treats it as missing.
            if (line.empty()) continue;
            for (const std::string& cell : split(line, kCellSeparator)) addCell(row, cell);
        }
    }
    return qNo >= 0 && qNo < std::ssize(rows) && !rows[qNo].empty() ? &rows[qNo] : nullptr;
}

const QuestionTable::Answers* QuestionTable::getAnsArray(int chapterNo, int qNo) {
    return findRow(answers_, Q_ANS_TABLE_NAME, chapterNo, qNo);
}

const QuestionTable::Points* QuestionTable::getKanoPArray(int chapterNo, int qNo) {
    return findRow(points_, Q_KANOP_TABLE_NAME, chapterNo, qNo);
}

const QuestionTable::Points* QuestionTable::getGalPArray(int chapterNo, int qNo) {
    return findRow(points_, Q_GALP_TABLE_NAME, chapterNo, qNo);
}

const QuestionTable::Answers* QuestionTable::getLimQAnsArray(int chapterNo, int qNo) {
    return findRow(answers_, LIMQ_ANS_TABLE_NAME, chapterNo, qNo);
}

const QuestionTable::Points* QuestionTable::getLimQPointArray(int chapterNo, int qNo) {
    return findRow(points_, LIMQ_P_TABLE_NAME, chapterNo, qNo);
}

// Counts up to the first gap: if rows 0, 1 and 3 are filled and row 2 is empty, the result is 2.
int QuestionTable::getLimQNum(int chapterNo) {
    int count = 0;
    while (getLimQAnsArray(chapterNo, count)) ++count;
    return count;
}

} // namespace engine
