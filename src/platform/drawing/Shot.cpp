/*
 * Takes a picture line apart at each "|". The first word of a segment decides its kind: a camera
 * word makes the whole segment camera settings, and anything else names a drawing, which becomes a
 * layer that the segment's other words adjust. So "street | girl left back | close tilt" gives two
 * layers and one camera.
 */
#include "platform/drawing/Shot.h"

#include <map>

#include "platform/ContentError.h"
#include "platform/Strings.h"
#include "platform/drawing/Drawing.h"

namespace platform {
namespace {

// Returns false for a word it does not know and then leaves the camera as it was. A later word
// replaces an earlier one of its kind, but the two axes of a pan are apart, so pan-left and pan-up
// combine.
bool readCameraWord(const std::string& word, Camera& camera) {
    static const std::map<std::string, Framing> kFramings{{"wide", Framing::Wide},
                                                          {"medium", Framing::Medium},
                                                          {"close", Framing::Close},
                                                          {"face", Framing::Face}};
    if (kFramings.contains(word)) {
        camera.framing = kFramings.at(word);
    } else if (word == "tilt" || word == "tilt-left") {
        camera.tilt = word == "tilt" ? 1 : -1;
    } else if (word == "pan-left" || word == "pan-right") {
        camera.pan.x = word == "pan-left" ? -1 : 1;
    } else if (word == "pan-up" || word == "pan-down") {
        camera.pan.y = word == "pan-up" ? -1 : 1;
    } else {
        return false;
    }
    return true;
}

double valueOf(const std::string& setting) {
    const auto number = parseNumber(setting.substr(setting.find('=') + 1));
    if (!number) throw ContentError("\"" + setting + "\" needs a number");
    return *number;
}

void readLayerWord(const std::string& word, Layer& layer) {
    static const std::map<std::string, double> kSides{
        {"far-left", -1.45}, {"left", -1}, {"right", 1}, {"far-right", 1.45}};
    if (kSides.contains(word)) {
        layer.side = kSides.at(word);
    } else if (word == "back" || word == "distant") {
        layer.depth = word == "back" ? Layer::Depth::Back : Layer::Depth::Distant;
    } else if (word == "flip") {
        layer.flipped = true;
    } else if (word == "shadow") {
        layer.silhouette = true;
    } else if (word.starts_with("x=")) {
        layer.nudge.x = valueOf(word);
    } else if (word.starts_with("y=")) {
        layer.nudge.y = valueOf(word);
    } else if (word.starts_with("scale=")) {
        layer.scale = valueOf(word);
    } else {
        // What is left over is a tag or a palette entry such as w=240, which Variant sorts out
        // later. An option of a drawing that is called "left" or "back" never gets here, as those
        // words are taken above.
        layer.tags.push_back(word);
    }
}

Layer findLayer(const DrawingLibrary& library, const std::string& name) {
    using enum Layer::Role;
    static const std::pair<std::string, Layer::Role> kFolders[] = {{"places/", Backdrop},
                                                                   {"cast/", Figure},
                                                                   {"props/", Prop},
                                                                   {"filters/", Filter},
                                                                   {"stills/", Backdrop}};
    // The first folder that has the name wins, so a place hides a figure of the same name. A name
    // with a slash is never found.
    for (const auto& [folder, role] : kFolders) {
        if (name.find('/') != std::string::npos || !library.has(folder + name)) continue;
        const auto drawing = library.load(folder + name);
        // A prop anchored to the cast is framed, tilted and tinted as the figures are.
        const bool anchored = role == Prop && drawing->attribute("data-anchor") == "cast";
        return {.drawing = drawing, .role = anchored ? Furniture : role};
    }
    throw ContentError("there is no drawing \"" + name + "\"");
}

} // namespace

Shot Shot::parse(const DrawingLibrary& library, const std::string& line) {
    Shot shot;
    for (const auto& segment : split(line, "|")) {
        const auto words = split(segment);
        const bool isCamera = readCameraWord(words.front(), shot.camera);
        if (!isCamera) shot.layers.push_back(findLayer(library, words.front()));
        for (auto word = words.begin() + 1; word != words.end(); ++word) {
            if (!isCamera) {
                readLayerWord(*word, shot.layers.back());
            } else if (!readCameraWord(*word, shot.camera)) {
                throw ContentError("\"" + *word + "\" is not a camera word");
            }
        }
    }
    // Camera segments may stand before the place, as they add no layer.
    if (shot.layers.empty() || shot.layers.front().role != Layer::Role::Backdrop) {
        throw ContentError("a picture starts with a place or a still");
    }
    return shot;
}

} // namespace platform
