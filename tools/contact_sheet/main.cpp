// Draws the pages of a section side by side, each with its picture, its speaker and its words. It reads
// story/ and assets/ afresh on each run.
#include <iostream>

#include "../common/Sheet.h"
#include "engine/Characters.h"
#include "platform/Assets.h"
#include "platform/display/Artwork.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "screen/SerifText.h"
#include "script/Story.h"
#include "script/Words.h"

namespace {

using namespace platform;
using engine::Page;

constexpr double kScale = 0.5;
// Applies only to text of more than one window page, which has to fit into a single window here.
constexpr double kLongTextScale = 0.7;

// The page number is the index in the script, counted from 0, and so are the page arguments of
// main. Page 3 at frame 12 with a fade and the music stopped reads "p3 @12 fade ♪off".
std::string heading(const Page& page, std::size_t pageNo) {
    std::string text = "p" + std::to_string(pageNo) + " @" + std::to_string(page.frameNo);
    if (page.sleepTime > 0) text += " wait";
    if (page.fadeFlg) text += " fade";
    if (page.vibFlg) text += " shake";
    // A negative number leaves the music out of the heading, and 0 shows as "off".
    if (page.bgmNo >= 0) text += " ♪" + (page.bgmNo == 0 ? "off" : std::to_string(page.bgmNo));
    if (!page.sePlayName.empty()) text += " " + std::string(page.sePlayName);
    if (page.zavoOpenFlg) text += " phone-open";
    if (page.zavoCloseFlg) text += " phone-close";
    if (page.clearCharaPNo > 0) text += " gauge";
    if (page.fakeLoadFlg) text += " loading";
    return text;
}

// Cuts the text into lines as the dialogue window does. ▼ marks where the window would turn its page.
void setWindowText(TextField& field, const Page& page) {
    const screen::SerifText text(page.serifText);
    std::string html;
    for (int part = 0; part < text.pageCount(); ++part) {
        // Asking for all the units of a part gives its text in full.
        html += (part == 0 ? "" : "▼") + text.html(part, text.unitCount(part));
    }
    field.setHtml(html);
    if (text.pageCount() < 2) return;
    // The style is read from a cell that layOutPage builds anew for each page, so the shrinking
    // doesn't add up from page to page. The line pitch shrinks with the letters to keep the lines
    // in proportion.
    TextStyle smaller = field.style();
    smaller.size *= kLongTextScale;
    smaller.linePitch *= kLongTextScale;
    field.setStyle(smaller);
}

// The page's message, and the options of its choice.
std::string asideText(const script::Script& script, const Page& page) {
    std::string text;
    if (!page.zavoSerif.empty()) {
        const std::string_view woman =
            page.zavoCharaNo == engine::kGal ? engine::kGalName : engine::kKanoName;
        text = std::string(page.zavoOreFlg ? engine::kOreName : woman) + "> " + std::string(page.zavoSerif) +
               "\n";
    }
    // A page without a choice ends with its message, if it has one.
    if (page.selectType == Page::SELECT_TYPE_NONE) return text;
    if (!page.tpTitle.empty()) text += std::string(page.tpTitle) + "\n";
    // The options belong to the whole script, so only the page's own selectType tells where to
    // show them.
    for (const script::Option& option : script.options) {
        // Line breaks inside an option become slashes, so that each option starts on a line of its
        // own.
        text += "● " + script::replaceAll(option.text, "\n", "/") + "\n";
    }
    return text;
}

void layOutPage(Stage& stage, const script::Script& script, std::size_t pageNo) {
    const Page& page = script.pages[pageNo];
    const std::string aside = asideText(script, page);
    // Removes the last page's cell, which would otherwise be drawn along with this one.
    stage.clear();
    Clip& cell = stage.root().add<Clip>(stage, "tools/ContactPage");
    cell.clip("holder").add<Picture>(stage, std::string(page.picture));
    cell.text("heading").setText(heading(page, pageNo));
    // An empty window or aside is hidden, so that it doesn't cover the picture for nothing.
    cell.child("window").setVisible(!page.serifText.empty());
    cell.text("window.speaker").setHtml(screen::changeTextNameFont(page.serifCharaName));
    setWindowText(cell.text("window.words"), page);
    cell.child("aside").setVisible(!aside.empty());
    cell.text("aside.words").setText(aside);
}

} // namespace

int main(int argc, char** argv) try {
    // The count includes the program's own name, and a first page is taken only together with a
    // last one.
    if (argc != 3 && argc != 5) {
        std::cerr << "usage: contact_sheet SECTION OUT.png [FIRST_PAGE LAST_PAGE]\n";
        return 2;
    }
    const std::filesystem::path assets = findAssets();
    // The story folder is looked for beside the assets folder.
    const script::Story story = script::readStory(assets.parent_path() / "story");
    const auto found = story.scripts.find(std::stoi(argv[1]));
    if (found == story.scripts.end()) throw std::runtime_error("there is no such section");
    const script::Script& script = found->second;
    const std::size_t first = argc == 5 ? std::stoul(argv[3]) : 0;
    // The last page is included and is cut to the end of the section: with ten pages, "5 99" draws
    // 5 to 9.
    const std::size_t last = std::min(argc == 5 ? std::stoul(argv[4]) : SIZE_MAX, script.pages.size() - 1);
    // With the same ten pages a first page of 12 stops here. This also keeps the list of cells
    // from being empty, which layOutSheet can't lay out.
    if (first > last) throw std::runtime_error("the section has no such pages");

    Stage stage(assets, kStageRect.width, kStageRect.height);
    Renderer renderer(stage);
    std::vector<Image> cells;
    for (std::size_t pageNo = first; pageNo <= last; ++pageNo) {
        layOutPage(stage, script, pageNo);
        // The page is laid out at full size and only drawn at half, so positions and text sizes in
        // the cell are those of the full stage.
        renderer.setTarget(Image(kStageRect.width * kScale, kStageRect.height * kScale, true));
        cells.push_back(renderer.renderFully());
    }
    tools::layOutSheet(cells).savePng(argv[2]);
} catch (const std::exception& error) {
    std::cerr << "contact_sheet: " << error.what() << '\n';
    return 1;
}
