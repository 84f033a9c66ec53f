// Draws clips at chosen frames on one sheet, or checks that every clip loads. See docs/clips.md.
#include <cstdio>
#include <iostream>

#include "../common/Sheet.h"
#include "platform/Assets.h"
#include "platform/ContentError.h"
#include "platform/Strings.h"
#include "platform/display/Artwork.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Stage.h"
#include "platform/drawing/Composition.h"
#include "platform/render/Renderer.h"

namespace {

using namespace platform;

struct Options {
    bool check = false;
    double scale = 1;
    int width = 640;
    int height = 960;
    std::string over = "none";
    std::vector<std::string> operands; // the sheet's file, then SYMBOL[@FRAME,...]
};

// An option at the end of the line without its value makes `at` throw, which main reports. Words
// that are no known option become operands in their order.
Options readOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word == "--check")
            options.check = true;
        else if (word == "--over")
            options.over = arguments.at(++i);
        else if (word == "--scale")
            options.scale = std::stod(arguments.at(++i));
        else if (word == "--screen")
            std::sscanf(arguments.at(++i).c_str(), "%dx%d", &options.width, &options.height);
        else
            options.operands.push_back(word);
    }
    return options;
}

// Runs every script of a clip and resolves all of its art.
void check(Stage& stage, const std::string& symbol) {
    Clip& clip = stage.root().add<Clip>(stage, symbol);
    // Frames count from 1, and stepping through them one by one gives each frame's script its
    // turn.
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) clip.gotoAndStop(frame);
    for (const DisplayItem& item : stage.displayList({}, true).items) {
        // Art may stand in an item by itself or within a slice; items with neither are passed
        // over.
        const auto* slice = std::get_if<Slice>(&item.content);
        const Art* art = slice ? &slice->art : std::get_if<Art>(&item.content);
        // What these calls return is dropped, as they are made for the errors they may throw.
        if (art)
            art->isPicture ? composePicture(stage.drawings(), *art->request)
                           : stage.drawings().document(*art->request);
    }
}

int checkAll(Stage& stage) {
    int status = 0;
    for (const auto& symbol : stage.clips().list()) {
        // Caught clip by clip, so one broken clip is named and the rest are still checked. Errors
        // of other kinds end the run in main.
        try {
            check(stage, symbol);
        } catch (const ContentError& error) {
            std::cerr << symbol << ": " << error.what() << '\n';
            status = 1;
        }
        // Done after a failure too, or the broken clip would be on the stage while the next one is
        // checked.
        stage.clear();
    }
    return status;
}

// Plays a clip up to a frame (0 for its last) through any stops on the way.
Image shoot(Stage& stage, Renderer& renderer, const std::string& symbol, int frame, const Options& options) {
    stage.clear();
    // Added before the clip, so that the clip is drawn over it.
    stage.root().add<Picture>(stage, options.over);
    Clip& clip = stage.root().add<Clip>(stage, symbol);
    if (frame == 0) frame = clip.totalFrames();
    // The clip starts on frame 1, so reaching frame 4 takes three rounds. Stopping it before the
    // tick keeps it from moving on by itself, and the jump then takes it exactly one frame
    // further.
    for (int next = 2; next <= frame; ++next) {
        clip.stop();
        stage.tick();
        clip.gotoAndStop(next);
    }
    clip.show();
    // A clip that is drawn about its origin is easier to judge in the middle.
    if (const Point centre = clip.bounds().centre(); centre.x < kStageRect.width / 8)
        clip.setPosition(kStageRect.centre());
    // Only the image grows or shrinks with the scale, not the stage: 640x960 at 0.5 gives an image
    // of 320x480.
    renderer.setTarget(Image(options.width * options.scale, options.height * options.scale, true));
    return renderer.renderFully();
}

} // namespace

int main(int argc, char** argv) try {
    const Options options = readOptions({argv + 1, argv + argc});
    Stage stage(findAssets(), options.width, options.height);
    // Comes before the operands are counted, since a check needs neither a sheet nor clips.
    if (options.check) return checkAll(stage);
    if (options.operands.size() < 2) {
        std::cerr
            << "usage: clip_sheet [--over PICTURE] [--scale S] [--screen WxH] OUT.png CLIP[@FRAME,...]...\n"
               "       clip_sheet --check\n";
        return 2;
    }
    Renderer renderer(stage);
    std::vector<Image> images;
    for (auto request = options.operands.begin() + 1; request != options.operands.end(); ++request) {
        // The clip comes first and its frames follow: "CLIP@1,5" gives CLIP, 1 and 5, and so two
        // images. Without a frame the added 0 asks for the last one.
        auto words = split(*request, "@,");
        if (words.size() == 1) words.emplace_back("0");
        for (std::size_t i = 1; i < words.size(); ++i) {
            images.push_back(shoot(stage, renderer, words.front(), std::stoi(words[i]), options));
        }
    }
    // Saved only after every shot has succeeded, so an error on the way writes no sheet.
    tools::layOutSheet(images).savePng(options.operands.front());
} catch (const std::exception& error) {
    std::cerr << "clip_sheet: " << error.what() << '\n';
    return 1;
}
