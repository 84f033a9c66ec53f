// Renders pictures or single drawings side by side on one sheet. See docs/drawing.md.
#include <chrono>
#include <iostream>

#include "../common/Sheet.h"
#include "platform/Assets.h"
#include "platform/drawing/Composition.h"
#include "platform/drawing/Drawing.h"
#include "platform/render/SvgRaster.h"

namespace {

using namespace platform;

// Marks a band over the top 90 units and a panel from (20, 700) to (620, 930), in the coordinates
// of a 640 by 960 stage.
const SvgDocument kGuides{R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 960">
  <path d="M0 0h640v90H0zM20 700h600v230H20z" fill="#1d1530" fill-opacity=".7" stroke="#f5d49a"/></svg>)",
                          kStageRect};

struct Options {
    bool list = false;
    bool drawings = false;
    bool bleed = false;
    bool guides = false;
    double scale = 1;
    std::vector<std::string> operands; // the sheet's file, then what goes on it
};

// Options may stand anywhere among the operands. A word that matches none of them, or a last
// --scale with no value after it, counts as an operand. std::stod throws on a value that is no
// number, and main reports it.
Options readOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--list")
            options.list = true;
        else if (argument == "--drawing")
            options.drawings = true;
        else if (argument == "--bleed")
            options.bleed = true;
        else if (argument == "--guides")
            options.guides = true;
        else if (argument == "--scale" && i + 1 < argc)
            options.scale = std::stod(argv[++i]);
        else
            options.operands.push_back(argument);
    }
    return options;
}

void printList(const DrawingLibrary& library) {
    for (const char* folder : {"places", "cast", "props", "filters", "stills"}) {
        for (const auto& name : library.list(folder)) {
            std::cout << name << "  " << library.load(name)->attribute("data-options") << '\n';
        }
    }
}

Image render(const DrawingLibrary& library, const std::string& request, const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    const SvgDocument document =
        options.drawings ? library.document(request) : composePicture(library, request);
    // A drawing keeps its own bounds, while a picture is cropped to the stage unless --bleed asks
    // for its whole view box.
    const Rect area = options.drawings || options.bleed ? document.viewBox : kStageRect;
    Image image = rasterise(document, area, options.scale);
    // The time covers composing and rasterising but not the guides, and the division cuts it to
    // whole milliseconds.
    std::cout << (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1) << " ms  "
              << request << '\n';
    // Rasterised over the same area at the same scale, the guides line up with the image from its
    // corner, even when --bleed moves the area's origin.
    if (options.guides) image.paste(rasterise(kGuides, area, options.scale), 0, 0);
    return image;
}

} // namespace

int main(int argc, char** argv) try {
    const Options options = readOptions(argc, argv);
    const DrawingLibrary library(findAssets());
    if (options.list) {
        printList(library);
        return 0;
    }
    if (options.operands.size() < 2) {
        std::cerr
            << "usage: draw [--drawing] [--scale S] [--bleed] [--guides] OUT.png PICTURE... | draw --list\n";
        return 2;
    }
    std::vector<Image> images;
    // The first operand names the output, so the pictures start at the second.
    for (auto request = options.operands.begin() + 1; request != options.operands.end(); ++request) {
        images.push_back(render(library, *request, options));
    }
    // The sheet is written only after every picture has rendered, so one that throws leaves no new
    // sheet.
    tools::layOutSheet(images).savePng(options.operands.front());
} catch (const std::exception& error) {
    std::cerr << "draw: " << error.what() << '\n';
    return 1;
}
