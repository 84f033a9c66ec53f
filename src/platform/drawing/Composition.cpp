/*
 * Turns a picture line into SVG: the line is parsed into a Shot, its layers are put in drawing
 * order, Framer fixes one lens for the whole shot, and each layer is written with its own matrix
 * and grading. Places come ahead of the figures because they lend their tint and rim to what is
 * drawn after them. A place that is out of focus goes to a second writer and so ends up in a
 * document of its own. pictureIdentity hashes the outcome, not the line.
 */
#include "platform/drawing/Composition.h"

#include <algorithm>
#include <cmath>

#include "platform/Strings.h"
#include "platform/drawing/Shot.h"
#include "platform/drawing/SvgWriter.h"

namespace platform {
namespace {

using Role = Layer::Role;

constexpr Point kVanishingPoint{320, 400};
constexpr double kTiltDegrees = 6;
constexpr double kTiltCover = 1.22; // the zoom at which a tilted place still fills the screen
constexpr double kPanZoom = 1.35;
constexpr double kSideStep = 150;
constexpr double kBackScale = 0.62;
constexpr double kDistantScale = 0.2;
constexpr double kBlurBehindProps = 3;
constexpr Color kSilhouette{0.13, 0.1, 0.2};

struct Lens {
    double placeZoom;
    double figureScale;
    double eyeRow;
    double pairScale; // how far figures shrink to stand side by side
    double blur;      // of the place behind a figure
};

Lens lensOf(Framing framing) {
    switch (framing) {
        case Framing::Wide: return {1, 0.44, 335, 1, 0};
        case Framing::Medium: return {1.15, 1, 370, 0.84, 0};
        case Framing::Close: return {1.5, 1.75, 410, 0.66, 3};
        case Framing::Face: return {1.9, 3.1, 400, 0.5, 5};
    }
    return {};
}

// Scales and turns about `centre`, which itself lands on centre + shift.
Matrix about(Point centre, Point shift, double scaleX, double scaleY, double degrees = 0) {
    return Matrix::of({centre.x + shift.x, centre.y + shift.y}, scaleX, scaleY, degrees) *
           Matrix::of({-centre.x, -centre.y}, 1, 1);
}

// Works out where each layer of a shot goes.
class Framer {
public:
    explicit Framer(const Shot& shot) : camera_(shot.camera) {
        const auto isFigure = [](const Layer& layer) { return layer.role == Role::Figure; };
        const auto inFront = std::ranges::count_if(shot.layers, [&](const Layer& layer) {
            return isFigure(layer) && layer.depth == Layer::Depth::Front;
        });
        lens_ = lensOf(camera_.framing.value_or(std::ranges::any_of(shot.layers, isFigure) ? Framing::Medium
                                                                                           : Framing::Wide));
        // Each further figure in front, up to two, shrinks them all: three at Medium get 0.84 *
        // 0.84 = 0.71. The clamp keeps the power at 0 when nobody is in front.
        lens_.figureScale *= std::pow(lens_.pairScale, std::clamp<double>(inFront - 1, 0, 2));
        sideStep_ = inFront > 2 ? kSideStep * 1.3 : kSideStep;
        const bool showsProp = std::ranges::count(shot.layers, Role::Prop, &Layer::role) > 0;
        // Without a figure in front the framing's own blur is dropped: the place goes soft behind
        // props if there are no figures at all, and otherwise stays sharp.
        if (inFront == 0) {
            lens_.blur = showsProp && std::ranges::none_of(shot.layers, isFigure) ? kBlurBehindProps : 0;
        }
    }

    // Only real places, which have lights, fall out of focus: patterns and stills stay sharp.
    double blurOf(const Layer& layer) const {
        return layer.role == Role::Backdrop && layer.drawing->offers("night") ? lens_.blur : 0;
    }

    // A tilt turns places, figures and furniture together. Props and filters lie over the picture:
    // they ignore tilt and lens, and keep the plain side step however many figures there are.
    Matrix place(const Layer& layer) const {
        const double mirror = layer.flipped ? -1 : 1;
        const Matrix tilt = about(kVanishingPoint, {}, 1, 1, camera_.tilt * kTiltDegrees);
        switch (layer.role) {
            case Role::Backdrop: return tilt * backdrop(mirror);
            case Role::Figure:
            case Role::Furniture: return tilt * figure(layer, mirror);
            default:
                return about(kVanishingPoint, {layer.side * kSideStep + layer.nudge.x, layer.nudge.y},
                             layer.scale * mirror, layer.scale);
        }
    }

private:
    // A pan needs a zoom to make room for the move, and `slack` is the zoom beyond what the tilt
    // uses up. A wide, level pan to the right has zoom 1.35 and slack 0.35, and shifts the place
    // left by 0.35 of half the bleed width.
    Matrix backdrop(double mirror) const {
        const double cover = camera_.tilt != 0 ? kTiltCover : 1;
        const double zoom = std::max(lens_.placeZoom, cover * (camera_.pan == Point{} ? 1 : kPanZoom));
        const double slack = zoom / cover - 1;
        // A pan up moves the place down, and the zoom gives it slack times the rows above the
        // vanishing point to do so.
        const double rows = camera_.pan.y < 0 ? kVanishingPoint.y - kBleedRect.y : kBleedRect.height / 2;
        return about(kVanishingPoint,
                     {-camera_.pan.x * slack * kBleedRect.width / 2, -camera_.pan.y * slack * rows},
                     zoom * mirror, zoom);
    }

    Matrix figure(const Layer& layer, double mirror) const {
        double scale = lens_.figureScale;
        if (layer.depth == Layer::Depth::Back) scale *= kBackScale;
        if (layer.depth == Layer::Depth::Distant) scale = kDistantScale * lens_.placeZoom;
        // Eyes draw nearer to the horizon with distance.
        const double eyeRow = std::lerp(kVanishingPoint.y, lens_.eyeRow, scale / lens_.figureScale);
        // Comes after the eye row, so that resizing a figure leaves its eyes at the same height.
        // At Medium they lie at 370 in front and at 400 - 30 * 0.62 = 381.4 at the back.
        scale *= layer.scale;
        return Matrix::of(
            {kVanishingPoint.x + layer.side * sideStep_ + layer.nudge.x, eyeRow + layer.nudge.y},
            scale * mirror, scale);
    }

    Camera camera_;
    Lens lens_{};
    double sideStep_ = 0;
};

// The last layer whose data-grade has two words, such as "#204060 0.4", sets the mood of the whole
// picture. A colour that cannot be read counts as white, and a number as 0, which pulls nothing.
Grading gradingOf(const Shot& shot) {
    Grading grading;
    for (const Layer& layer : shot.layers) {
        const auto words = split(layer.drawing->attribute("data-grade"));
        if (words.size() != 2) continue;
        grading.hue = Color::parse(words[0]).value_or(Color{});
        grading.strength = parseNumber(words[1]).value_or(0);
    }
    return grading;
}

// Tells a figure that stands to one side which way, in its own coordinates, the middle of the picture is.
Palette withBearings(Palette palette, const Layer& layer) {
    if (layer.role != Role::Figure || layer.side == 0) return palette;
    // Flipping swaps a figure's own left and right: for one on the left the middle lies to its
    // right, but once flipped to its left.
    const bool toTheRight = (layer.side < 0) != layer.flipped;
    palette["inward"] = toTheRight ? "right" : "left";
    palette["outward"] = toTheRight ? "left" : "right";
    return palette;
}

} // namespace

SvgDocument composePicture(const DrawingLibrary& library, const std::string& line) {
    Shot shot = Shot::parse(library, line);
    // Stable, so that layers keep the line's order within each part. Places must come before
    // figures, since `light` is filled in the same loop that uses it.
    std::ranges::stable_partition(shot.layers, [](const Layer& layer) {
        return layer.role == Role::Backdrop || layer.drawing->attribute("data-behind") == "cast";
    });
    const Framer framer(shot);
    const Grading mood = gradingOf(shot);

    SvgWriter writer(library);
    SvgWriter backdrop(library);
    double blur = 0;
    Palette light; // what the place lends to all that stands in it
    for (const Layer& layer : shot.layers) {
        const Variant variant(layer.drawing, layer.tags, withBearings(light, layer));
        Grading grading = layer.role == Role::Filter ? Grading{} : mood;
        if (layer.role == Role::Backdrop) {
            for (const char* key : {"tint", "rim"}) {
                if (variant.palette.contains(key)) light[key] = variant.palette.at(key);
            }
        } else if ((layer.role == Role::Figure || layer.role == Role::Furniture) && light.contains("tint")) {
            grading.tint = Color::parse(light.at("tint")).value_or(Color{});
        }
        // Comes last because it replaces the place's tint.
        if (layer.silhouette) grading.tint = kSilhouette;
        blur = std::max(blur, framer.blurOf(layer));
        (framer.blurOf(layer) > 0 ? backdrop : writer).add(variant, framer.place(layer), grading);
    }
    SvgDocument picture = writer.finish(kBleedRect);
    if (blur > 0) picture.backdrop = backdrop.finish(kBleedRect).markup;
    picture.blur = blur;
    return picture;
}

std::vector<std::string> effectsOfPicture(const DrawingLibrary& library, const std::string& line) {
    std::vector<std::string> effects;
    for (const Layer& layer : Shot::parse(library, line).layers) {
        std::string effect = layer.drawing->attribute("data-effect");
        if (!effect.empty()) effects.push_back(std::move(effect));
    }
    return effects;
}

std::size_t pictureIdentity(const DrawingLibrary& library, const std::string& line) {
    // The viewBox is the same for every picture, so the hash leaves it out.
    const SvgDocument picture = composePicture(library, line);
    // A nul stands in no markup, so it keeps the parts apart.
    std::string drawn = picture.markup + '\0' + picture.backdrop + '\0' + std::to_string(picture.blur);
    for (const std::string& effect : effectsOfPicture(library, line)) drawn += '\0' + effect;
    return std::hash<std::string>()(drawn);
}

} // namespace platform
