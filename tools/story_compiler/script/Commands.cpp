/*
 * Carries out a bracketed command by calling the matching setter of the page. applyCommand takes
 * the first word as the name, finds its handler in kCommands, and lets the handler take its
 * arguments from the same Words. Whatever the handler leaves over is a fault, so handlers need not
 * check for surplus words. Only the item commands stand outside the table, because they need the
 * list of items.
 */
#include "script/Commands.h"

#include <algorithm>
#include <map>

#include "script/Words.h"

namespace script {
namespace {

using engine::Page;

constexpr int kLastTrack = 31;
constexpr int kLastQuestion = 99;
constexpr int kLastItemQuestion = 4;
constexpr int kStrongestShake = 100;
constexpr int kStageWidth = 640;
constexpr int kStageHeight = 960;

void music(Page& page, Words& words) {
    // Track 0 stands for silence and can be reached only by "off", as the range for numbers starts
    // at 1.
    const int track = words.accept("off") ? 0 : words.integer(1, kLastTrack);
    page.setBGM(track, words.accept("fade"));
}

void effect(Page& page, Words& words) {
    const std::string_view id = words.word();
    // Taken before the call, because C++ does not fix the order in which arguments are evaluated,
    // and the words must be taken from left to right. The other handlers likewise leave at most
    // one take inside the call.
    const bool loop = words.accept("loop");
    page.setPlaySE(id, loop, words.accept("single"));
}

void shake(Page& page, Words& words) {
    const int pixels = words.integer(0, kStrongestShake);
    page.setVib(pixels, words.positiveNumber());
}

void zoom(Page& page, Words& words) {
    const double scale = words.positiveNumber();
    const double seconds = words.positiveNumber();
    const int x = words.integer(0, kStageWidth);
    page.setZoom(scale, seconds, x, words.integer(0, kStageHeight));
}

// A new command needs an entry here and nothing else, unless it uses items. "tap" changes nothing,
// yet a line with just [tap] still makes a page, since the parser adds the page before it looks at
// commands. "turning-point" sets empty texts for now: the options come later in the script, and
// ScriptParser::finishChoice fills them in.
const std::map<std::string_view, void (*)(Page&, Words&)> kCommands = {
    {"tap", [](Page&, Words&) {}},
    {"wait", [](Page& page, Words& words) { page.sleepTime = words.positiveNumber(); }},
    {"fade", [](Page& page, Words&) { page.fadeFlg = true; }},
    {"shake", shake},
    {"zoom", zoom},
    {"music", music},
    {"effect", effect},
    {"stop", [](Page& page, Words& words) { page.setStopSE(words.word()); }},
    {"phone-open", [](Page& page, Words&) { page.zavo_open(); }},
    {"phone-close", [](Page& page, Words&) { page.zavo_close(); }},
    {"thread", [](Page& page, Words& words) { page.zavo_toTalk(words.woman()); }},
    {"thread-list", [](Page& page, Words&) { page.zavo_toList(); }},
    {"read", [](Page& page, Words& words) { page.zavo_kidoku(words.woman()); }},
    {"screenshot", [](Page& page, Words&) { page.zavo_ss(); }},
    {"call-screen", [](Page& page, Words& words) { page.zavo_toPhone(words.woman()); }},
    {"call-from", [](Page& page, Words& words) { page.zavo_phoneCallFrom(words.woman()); }},
    {"call-to", [](Page& page, Words& words) { page.zavo_phoneCallTo(words.woman()); }},
    {"call-talk", [](Page& page, Words& words) { page.zavo_phoneTalk(words.woman()); }},
    {"call-end", [](Page& page, Words& words) { page.zavo_phoneEnd(words.woman()); }},
    {"hang-up", [](Page& page, Words& words) { page.zavo_phoneEnd(words.woman(), true); }},
    {"gauge", [](Page& page, Words& words) { page.setClearCharaPoint(words.woman()); }},
    {"hide-bar", [](Page& page, Words&) { page.infobarCloseFlg = true; }},
    {"loading", [](Page& page, Words&) { page.setFakeLoad(); }},
    {"question", [](Page& page, Words& words) { page.setQuestion(words.integer(0, kLastQuestion)); }},
    {"timed", [](Page& page, Words& words) { page.setLimitQ(words.integer(0, kLastQuestion)); }},
    {"evidence", [](Page& page, Words& words) { page.setItemQ(words.integer(0, kLastItemQuestion)); }},
    {"turning-point", [](Page& page, Words&) { page.setTp({}, {}); }},
};

// An item's number is its place in the list, counted from 0, so the third item is 2. Reordering
// the items therefore changes the numbers stored in pages.
int itemNumber(std::string_view id, std::span<const Item> items) {
    const auto found = std::ranges::find(items, id, &Item::id);
    if (found == items.end()) throw LineError("there is no item " + std::string(id));
    return static_cast<int>(found - items.begin());
}

} // namespace

void applyCommand(std::string_view command, Page& page, std::span<const Item> items) {
    Words words(command);
    const std::string_view name = words.word();
    if (name == "get") {
        page.item_get(itemNumber(words.word(), items));
    } else if (name == "use") {
        page.item_use(itemNumber(words.word(), items));
    } else if (const auto known = kCommands.find(name); known != kCommands.end()) {
        known->second(page, words);
    } else {
        throw LineError("there is no command [" + std::string(name) + "]");
    }
    // Catches surplus words: [fade 3] fails here, after the handler for "fade" has taken none.
    words.expectEnd();
}

} // namespace script
