#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TableText;

// The answers of the questions and what each is worth. A chapter has five tables, each a text with
// one row for each question and one cell for each answer. A table is split when it is first asked
// for. Every getter gives null for a question without a row.
class QuestionTable {
public:
    static constexpr std::string_view Q_ANS_TABLE_NAME = "q_ans_table";
    static constexpr std::string_view Q_KANOP_TABLE_NAME = "q_kanoP_table";
    static constexpr std::string_view Q_GALP_TABLE_NAME = "q_galP_table";
    static constexpr std::string_view LIMQ_ANS_TABLE_NAME = "limQ_ans_table";
    static constexpr std::string_view LIMQ_P_TABLE_NAME = "limQ_point_table";

    static constexpr int kChapterCount = 7;
    static constexpr char kRowSeparator = '\r';
    static constexpr char kCellSeparator = ',';
    static constexpr char kAnswerBreak = '@'; // Comes out as "\r".

    using Answers = std::vector<std::string>;
    using Points = std::vector<int>;

    // Reads the tables of the compiled story.
    QuestionTable();
    explicit QuestionTable(std::span<const TableText> texts);

    const Answers* getAnsArray(int chapterNo, int qNo);
    const Points* getKanoPArray(int chapterNo, int qNo);
    const Points* getGalPArray(int chapterNo, int qNo);
    const Answers* getLimQAnsArray(int chapterNo, int qNo);
    const Points* getLimQPointArray(int chapterNo, int qNo);
    int getLimQNum(int chapterNo);

private:
    template <typename Row>
    using Tables = std::map<std::string, std::vector<Row>>;

    template <typename Row>
    const Row* findRow(Tables<Row>& tables, std::string_view kind, int chapterNo, int qNo);

    std::map<std::string_view, std::string_view> texts_;
    Tables<Answers> answers_;
    Tables<Points> points_;
};

} // namespace engine
