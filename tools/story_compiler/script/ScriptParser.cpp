/*
 * Reads the script of one section into a Script, and turns a fault in a line into a ScriptError
 * with file and line number. parseScript feeds the lines to a ScriptParser, whose readLine picks a
 * handler by the opening mark; a line without a mark becomes a page, and later lines may add to
 * the newest page. Options, titles and timeouts need a page before them that offers a choice, so
 * the order of lines matters. What can be judged only with the whole choice at hand waits for
 * finish.
 */
#include "script/ScriptParser.h"

#include <algorithm>
#include <regex>

#include "engine/Characters.h"
#include "engine/EndPro.h"
#include "engine/QuestionTable.h"
#include "engine/SectionPro.h"
#include "script/Commands.h"
#include "script/Words.h"

namespace script {
namespace {

using engine::Page;
using platform::trimmed;

constexpr int kLastFrame = 999;
constexpr int kMostPoints = 100;
constexpr std::string_view kArrow = "->";
constexpr std::string_view kItemName = "{item}";

// Only ASCII letters count, so a name in Japanese script is never taken for a command or a short
// label.
bool startsWithSmallLetter(std::string_view text) {
    return !text.empty() && text.front() >= 'a' && text.front() <= 'z';
}

// Takes the commands off the end of a page's line. Role names stand in square brackets too, but
// only a command starts with a small Latin letter.
std::vector<std::string_view> takeCommands(std::string_view& line) {
    std::vector<std::string_view> commands;
    while (line.ends_with(']')) {
        const std::size_t open = line.rfind('[');
        if (open == line.npos || !startsWithSmallLetter(line.substr(open + 1))) break;
        // The line is eaten from its end, so each find goes to the front to restore the written
        // order. "Hi [wait 2] [fade]" first yields "fade", then "wait 2", and leaves "Hi". The
        // views point into the caller's line.
        commands.insert(commands.begin(), line.substr(open + 1, line.size() - open - 2));
        line = trimmed(line.substr(0, open));
    }
    static const std::regex kCommandStart(R"(\[[a-z])");
    // What the loop left may still hold a command with text behind it, as in "[fade] Hi". It would
    // otherwise be shown to the player as words.
    if (std::regex_search(line.begin(), line.end(), kCommandStart)) {
        throw LineError("commands stand at the end of the line, each in square brackets");
    }
    return commands;
}

std::string_view speakerName(std::string_view label) {
    if (label == "ore") return engine::kOreName;
    if (label == "kano") return engine::kKanoName;
    if (label == "gal") return engine::kGalName;
    // A small first letter marks a short label, so an unknown one is taken for a misspelling.
    // Other names are used as they stand.
    if (startsWithSmallLetter(label)) throw LineError("there is no role " + std::string(label));
    return label;
}

int stillOf(std::string_view picture) {
    // The word must open the picture or follow "| ", and at most two digits may follow it: "street
    // | still12" gives 12, while "still123" gives 0, like a picture without a still.
    static const std::regex kStill(R"((?:^|\| )still(\d{1,2})\b)");
    std::match_results<std::string_view::const_iterator> still;
    return std::regex_search(picture.begin(), picture.end(), still, kStill) ? std::stoi(still[1]) : 0;
}

// Builds a Script line by line. The first characters of a line tell its kind.
class ScriptParser {
public:
    ScriptParser(Script& script, std::span<const Item> items) : script_(script), items_(items) {}

    int lineNo() const { return lineNo_; }
    void readLine(std::string_view line);
    void finish();

private:
    void readFlag(Words words);
    void readPicture(std::string_view line);
    void readPage(std::string_view line);
    void addToPage(std::string_view line);
    void readWords(std::string_view line, Page& page);
    void readOption(std::string_view line);
    void readTimeout(Words words);
    void readNext(Words words);
    int readSectionNo(Words& words);
    Page& choicePage();
    void finishChoice();

    // Pages hold views, and the line they were read from is gone with the next one, so the
    // characters need a home in the Script. Views handed out earlier must stay good when another
    // text is added.
    std::string_view keep(std::string text) { return script_.texts.emplace_back(std::move(text)); }
    // Scripts write a line break as a backslash and an n.
    std::string_view keepText(std::string_view text) { return keep(replaceAll(text, "\\n", "\n")); }

    Script& script_;
    std::span<const Item> items_;
    // The line to blame for a fault. It counts up with the lines read, until finishChoice sets it
    // back to the line of the choice.
    int lineNo_ = 0;
    // 0 until the first picture, which is why frame numbers start at 1.
    int frameNo_ = 0;
    // Whether a page has used the current frame. It starts true so that the first picture is not
    // refused.
    bool frameShown_ = true;
};

void ScriptParser::readLine(std::string_view line) {
    // Counted before anything is skipped, so that blank lines and comments do not shift the
    // numbers in messages.
    ++lineNo_;
    line = trimmed(line);
    // Strips the mark only if it is there, so a failed test leaves the line whole for the next
    // one.
    const auto take = [&line](std::string_view mark) {
        const bool found = line.starts_with(mark);
        if (found) line = trimmed(line.substr(mark.size()));
        return found;
    };
    if (line.empty() || take("#")) return;
    if (take("!")) return readFlag(Words(line));
    if (take("@")) return readPicture(line);
    if (take("+ ")) return addToPage(line);
    if (take("* ")) return readOption(line);
    if (take("timeout ->")) return readTimeout(Words(line));
    if (take(kArrow)) return readNext(Words(line));
    if (take("? ")) {
        // The title is parked on the page; finishChoice hands it to setTp together with the
        // options.
        if (choicePage().selectType != Page::SELECT_TYPE_TP)
            throw LineError("only a turning point has a title");
        choicePage().tpTitle = keepText(line);
        return;
    }
    readPage(line);
}

void ScriptParser::readFlag(Words words) {
    engine::SectionScript& header = script_.header;
    if (words.accept("chapter-end")) {
        header.chapEndFlg = true;
    } else if (words.accept("cleared-road")) {
        header.badEndRootFlg = true;
    } else if (words.accept("bad-end") && words.accept("retry")) {
        header.badEndFlg = true;
        header.badEndContinueSectionNo = readSectionNo(words);
    } else if (words.accept("ending")) {
        header.endFlg = true;
        header.endNo = words.integer(0, engine::EndPro::END_NUM - 1);
    } else {
        throw LineError("expected !chapter-end, !cleared-road, !bad-end retry SECTION or !ending NUMBER");
    }
    words.expectEnd();
}

void ScriptParser::readPicture(std::string_view line) {
    if (!frameShown_) throw LineError("no page shows the frame before this one");
    // The number ends at a blank or a bar, or with the line when only a known frame is named
    // again.
    const std::size_t numberEnd = std::min(line.find_first_of(" |"), line.size());
    const int frameNo = Words(line.substr(0, numberEnd)).integer(1, kLastFrame);
    std::string text(trimmed(line.substr(numberEnd)));
    if (text.starts_with('|')) {
        if (frameNo_ == 0) throw LineError("the first picture must name its place");
        const std::string_view before = script_.pictures.at(frameNo_).text;
        // A picture that starts with a bar borrows the place of the current frame. After "street |
        // rain", the line "@13 | night" gives "street | night", and "@13 |" gives just "street".
        // frameNo_ must still be the former frame here.
        text = std::string(trimmed(before.substr(0, before.find('|')))) + (text == "|" ? "" : " " + text);
    }

    const auto known = script_.pictures.find(frameNo);
    if (known == script_.pictures.end()) {
        if (text.empty()) throw LineError("the frame needs a picture");
        script_.pictures[frameNo] = {keep(std::move(text)), lineNo_};
    } else if (!text.empty() && text != known->second.text) {
        // A frame has one picture throughout the section. Naming it again is fine without a text
        // or with the same one.
        throw LineError("the frame got its picture in line " + std::to_string(known->second.line));
    }
    frameNo_ = frameNo;
    frameShown_ = false;
}

void ScriptParser::readPage(std::string_view line) {
    if (frameNo_ == 0) throw LineError("a picture must come before the first page");
    // The page exists before its line is read, so that addToPage can serve this line and the "+"
    // lines alike.
    Page& page = script_.pages.emplace_back();
    page.frameNo = frameNo_;
    page.picture = script_.pictures.at(frameNo_).text;
    page.still = stillOf(page.picture);
    frameShown_ = true;
    addToPage(line);
}

void ScriptParser::addToPage(std::string_view line) {
    if (script_.pages.empty()) throw LineError("there is no page to add to");
    Page& page = script_.pages.back();
    // Remembered so that a "+" line on a page that already offers a choice is not counted as a
    // second one.
    const bool hadChoice = page.selectType != Page::SELECT_TYPE_NONE;
    const std::vector<std::string_view> commands = takeCommands(line);
    // The words go in before the commands run, because "small" wraps the text that the page has by
    // then.
    if (!line.empty()) readWords(line, page);
    for (const std::string_view command : commands) {
        if (command == "small") {
            // The window counts the tag among the line's characters, so the text starts on the next line.
            page.serifText = keep("<font size=\"18\">\n" + std::string(page.serifText) + "</font>");
        } else {
            // The command is copied into the script first, since the page may keep a view of an
            // effect's name in it.
            applyCommand(keep(std::string(command)), page, items_);
        }
    }

    for (const std::string_view effect : {page.sePlayName, page.seStopName}) {
        if (!effect.empty()) script_.mentionedEffects.emplace(effect, lineNo_);
    }
    // Looked for after the commands, so that a [get] on the same line has already set the item.
    // The number comes from itemNumber and is thus a valid index into items_.
    if (page.serifText.find(kItemName) != page.serifText.npos) {
        if (page.itemNo_get < 0) throw LineError("{item} needs a [get] on its page");
        page.serifText = keep(replaceAll(page.serifText, kItemName, items_[page.itemNo_get].name));
    }
    if (!hadChoice && page.selectType != Page::SELECT_TYPE_NONE) {
        if (script_.choicePage >= 0) throw LineError("a section has at most one choice");
        // An index rather than a pointer, because the list of pages still grows.
        script_.choicePage = static_cast<int>(script_.pages.size()) - 1;
        script_.choiceLine = lineNo_;
    }
}

void ScriptParser::readWords(std::string_view line, Page& page) {
    const std::string_view label = line.substr(0, line.find(' '));
    const std::string_view rest = trimmed(line.substr(label.size()));
    const std::size_t arrow = label.find('>');
    // A label with '>' is a message on the phone: the sender stands before the sign, the receiver
    // after it.
    if (startsWithSmallLetter(label) && arrow != label.npos) {
        if (rest.empty()) throw LineError("the message has no text");
        const std::string_view sender = label.substr(0, arrow);
        Words receiver(label.substr(arrow + 1));
        if (sender == "ore") {
            // With "ore> Hello" no receiver is named, and 0 is passed in place of a woman.
            page.zavo_sendMsgToChara(keepText(rest), receiver.empty() ? 0 : receiver.woman());
        } else {
            page.zavo_getMsg(Words(sender).woman(), keepText(rest));
        }
        // A message from a woman leaves the receiver unread, so anything after its '>' is refused
        // here.
        return receiver.expectEnd();
    }

    // Checked after the messages, which are stored elsewhere and may share a page with a text.
    if (!page.serifText.empty()) throw LineError("the page already has a text");
    if (label.ends_with(':')) {
        if (rest.empty()) throw LineError("the speaker has no text");
        page.serifCharaName = keepText(speakerName(label.substr(0, label.size() - 1)));
        page.serifText = keepText(rest);
    } else if (startsWithSmallLetter(label)) {
        throw LineError("a speaker is followed by a colon and a blank");
    } else {
        page.serifText = keepText(line);
    }
}

void ScriptParser::readOption(std::string_view line) {
    const int kind = choicePage().selectType;
    // The last arrow counts, so an answer may contain "->" itself.
    const std::size_t arrow = line.rfind(kArrow);
    if (arrow == line.npos) throw LineError("an option ends with -> and its section");
    Words target(line.substr(arrow + kArrow.size()));
    // Options and sections are added in step: the option at index 1 leads to next[1].
    script_.next.push_back(readSectionNo(target));
    target.expectEnd();

    Option& option = script_.options.emplace_back();
    line = trimmed(line.substr(0, arrow));
    for (const std::string_view command : takeCommands(line)) {
        Words words(command);
        // The kind of choice decides which commands an option may carry: a woman and her points
        // for a question, "hit" for a timed one. For other kinds nothing is taken, so expectEnd
        // refuses the command.
        if (kind == Page::SELECT_TYPE_QUESTION) {
            int& points = words.woman() == engine::kKano ? option.kanoPoints : option.galPoints;
            points = words.integer(-kMostPoints, kMostPoints);
        } else if (kind == Page::SELECT_TYPE_LIMITQ) {
            option.hit = words.accept("hit");
        }
        words.expectEnd();
    }
    option.text = replaceAll(line, "\\n", "\n");
    if (line.empty()) throw LineError("the option has no text");
    // Answers become cells of the question tables, where the separator would split one in two. The
    // texts of a turning point go to the page instead and may hold commas.
    if (kind != Page::SELECT_TYPE_TP && line.find(engine::QuestionTable::kCellSeparator) != line.npos) {
        throw LineError("an answer cannot hold an ASCII comma");
    }
}

void ScriptParser::readTimeout(Words words) {
    // The two answers have added two sections by now. With answers to 5 and 6 and a timeout to 7,
    // next becomes 5, 6, -1, 7; a second timeout then finds four entries and is refused.
    if (choicePage().selectType != Page::SELECT_TYPE_LIMITQ || script_.next.size() != 2) {
        throw LineError("a timeout follows the two answers of a timed question");
    }
    script_.next.push_back(-1); // The slot of a third answer, which is not offered.
    script_.next.push_back(readSectionNo(words));
    words.expectEnd();
}

void ScriptParser::readNext(Words words) {
    // Options fill the same list, so a section names its successors either here or through them.
    if (!script_.next.empty()) throw LineError("the next section is named already");
    do {
        // "none" is stored as -1. The loop runs at least once, so an arrow with nothing behind it
        // is a fault.
        script_.next.push_back(words.accept("none") ? -1 : readSectionNo(words));
    } while (!words.empty());
}

int ScriptParser::readSectionNo(Words& words) {
    const int sectionNo = words.integer(0, engine::SectionPro::SECTION_NUM - 1);
    // A section named more than once keeps the line of its last mention.
    script_.mentionedSections[sectionNo] = lineNo_;
    return sectionNo;
}

Page& ScriptParser::choicePage() {
    if (script_.choicePage < 0) throw LineError("no page before this line offers a choice");
    return script_.pages[script_.choicePage];
}

void ScriptParser::finish() {
    if (script_.pages.empty()) throw LineError("the section has no pages");
    if (!frameShown_) throw LineError("no page shows the last frame");
    // Options follow the page of their choice, so their number is known only after the last line.
    if (script_.choicePage >= 0) finishChoice();
}

void ScriptParser::finishChoice() {
    // The faults below concern the choice as a whole, so they are reported at its line and not at
    // the end of the file.
    lineNo_ = script_.choiceLine;
    Page& page = choicePage();
    const std::size_t options = script_.options.size();
    const std::size_t roads = script_.next.size();
    switch (page.selectType) {
        case Page::SELECT_TYPE_QUESTION:
            if (options < 2 || options > Page::SELECT_NUM_MAX)
                throw LineError("a question has two to four answers");
            break;
        case Page::SELECT_TYPE_LIMITQ:
            // Four roads means that the timeout line was there: two answers, the unused slot and
            // the timeout.
            if (options != 2 || roads != 4) throw LineError("a timed question has two answers and a timeout");
            break;
        case Page::SELECT_TYPE_TP:
            if (options != 2) throw LineError("a turning point has two options");
            // The texts are copied by keep, so that the page's views do not depend on the options.
            // An absent title stays empty.
            page.setTp(page.tpTitle, keep(script_.options[0].text), keep(script_.options[1].text));
            break;
        default:
            // Evidence has no option lines; its three sections come from one "->" line.
            if (options != 0 || roads != 3)
                throw LineError("evidence leads to three sections: right, wrong, missing");
    }
}

} // namespace

Script parseScript(std::istream& source, const std::filesystem::path& file, std::span<const Item> items) {
    Script script;
    script.file = file;
    ScriptParser parser(script, items);
    try {
        for (std::string line; std::getline(source, line);) parser.readLine(line);
        // Inside the try, so that faults found at the end get their file and line too. Exceptions
        // other than LineError pass through as they are.
        parser.finish();
    } catch (const LineError& error) {
        throw ScriptError(file, parser.lineNo(), error.what());
    }
    return script;
}

} // namespace script
