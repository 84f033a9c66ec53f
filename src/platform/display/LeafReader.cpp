/*
 * Turns the description of a child such as a text, drawing, picture or rectangle into a Maker, a
 * function that builds the node later on the stage it is given. readLeaf finds out which kind of
 * child it has, then hands the fields to the reader for texts or drawings, or deals with pictures
 * and rectangles itself. The fields are read while the Maker is put together, so a bad one fails
 * then and not when a node is built. The Maker keeps the results by value.
 */
#include "platform/ContentError.h"
#include "platform/display/Artwork.h"
#include "platform/display/ClipReader.h"
#include "platform/display/TextField.h"
#include "platform/drawing/DrawingLibrary.h"

namespace platform {
namespace {

using Maker = std::function<std::unique_ptr<Node>(Stage&)>;

// The arguments are captured by copy, since the Maker outlives the reader that called this. It can
// run many times, and each run makes a new node.
template <typename T, typename... Args>
Maker makerOf(Args... args) {
    return [=](Stage& stage) { return std::make_unique<T>(stage, args...); };
}

// The enumerator at the place of the field's word among `names`.
template <typename Enum>
Enum readChoice(const Field& field, const std::vector<std::string>& names) {
    // The index is cast straight to Enum, so `names` must stand in the order of the enumerators,
    // counted from 0. In readAlign, "center" is found at index 1 and gives the Align whose value
    // is 1.
    const auto found = std::ranges::find(names, field.string());
    if (found == names.end()) field.fail("\"" + field.string() + "\" is not a choice here");
    return static_cast<Enum>(found - names.begin());
}

Align readAlign(const Field& field) {
    return readChoice<Align>(field, {"left", "center", "right"});
}

// A key that is left out keeps the default that TextStyle gives it.
TextStyle readStyle(Fields& fields) {
    TextStyle style;
    if (const Field* font = fields.take("font"))
        style.font = readChoice<Font>(*font, {std::begin(kFontNames), std::end(kFontNames)});
    if (const Field* size = fields.take("fontSize")) style.size = size->number();
    if (const Field* color = fields.take("color")) style.color = color->color();
    if (const Field* align = fields.take("align")) style.align = readAlign(*align);
    if (const Field* pitch = fields.take("line")) style.linePitch = pitch->number();
    if (const Field* spacing = fields.take("spacing")) style.letterSpacing = spacing->number();
    if (const Field* middle = fields.take("middle")) style.middle = middle->flag();
    if (const Field* phrases = fields.take("phrases")) style.phrases = phrases->flag();
    if (const Field* outline = fields.take("outline")) {
        // The list must have two entries, the colour first and then the width.
        style.outlineColor = outline->list(2)[0].color();
        style.outlineWidth = outline->list(2)[1].number();
    }
    return style;
}

Maker readTextField(const Field& content, Fields& fields) {
    const Field::Source styles{content.source().library, kStylesFile};
    if (const Field* name = fields.take("style")) {
        const YAML::Node style = styles.library.file(kStylesFile)[name->string()];
        if (!style) name->fail("there is no style " + name->string());
        // This has to come before the other keys are taken, so that they can be found in the named
        // style when the child itself leaves them out.
        fields.fallBackOn(Field(style, styles));
    }
    const Field* wrap = fields.take("wrap");
    const Field* autoSize = fields.take("autoSize");
    // `wrap` and `autoSize` are pointers to fields, so the closure stores the values read from
    // them and not the pointers. Without autoSize the edge is nullopt, and the field keeps its
    // fixed box.
    return [style = readStyle(fields), size = fields.need("size").point(), html = content.string(),
            wraps = wrap && wrap->flag(),
            edge = autoSize ? std::optional(readAlign(*autoSize)) : std::nullopt](Stage& stage) {
        auto field = std::make_unique<TextField>(stage, style, size.x, size.y);
        field->setWordWrap(wraps);
        field->setAutoSize(edge);
        field->setHtml(html);
        return field;
    };
}

Maker readDrawing(const std::string& request, Fields& fields) {
    Rect box;
    try {
        // The library is asked even if a crop then replaces the box, so a request that it rejects
        // fails here. The catch reports the error again through the child's own fields.
        box = fields.whole().source().library.drawings().viewBox(request);
    } catch (const ContentError& error) {
        fields.whole().fail(error.what());
    }
    if (const Field* crop = fields.take("crop")) box = crop->rect();
    if (const Field* grid = fields.take("slice")) return makerOf<NineSlice>(request, box, grid->rect());
    return makerOf<Shape>(request, box);
}

// Makes a drawing of markup written in place, named so that equal ones share their pixels.
std::string defineDrawing(const Field& markup, const Field& box) {
    // The numbers are joined as they were written: a box of 0, 0, 20 and 10 gives "0 0 20 10 ".
    // They are part of the source that is hashed, so the box counts towards the name as well as
    // the markup.
    std::string viewBox;
    for (const Field& number : box.list(4)) viewBox += number.string() + ' ';
    const std::string source = "<svg viewBox=\"" + viewBox + "\">" + markup.string() + "</svg>";
    const std::string name =
        "clips/" + markup.source().symbol + "#" + std::to_string(std::hash<std::string>{}(source));
    markup.source().library.drawings().define(name, source);
    return name;
}

} // namespace

Maker readLeaf(Fields& fields) {
    // The order of these tests matters if a child has several of the keys, for the first one found
    // decides its kind.
    if (const Field* text = fields.take("text")) return readTextField(*text, fields);
    if (const Field* request = fields.take("draw")) return readDrawing(request->string(), fields);
    // defineDrawing runs first, as its result is an argument, so the library knows the name by the
    // time readDrawing asks for its view box.
    if (const Field* markup = fields.take("svg"))
        return readDrawing(defineDrawing(*markup, fields.need("box")), fields);
    if (const Field* line = fields.take("picture")) {
        const Field* crop = fields.take("crop");
        return makerOf<Picture>(line->string(), crop ? crop->rect() : kBleedRect);
    }
    // The check comes before fill and radius are taken, so that a child of no known kind gets a
    // message that lists the choices.
    if (!fields.has("rect"))
        fields.whole().fail("a child is a clip, children, draw, svg, picture, rect or text");
    const Field* fill = fields.take("fill");
    const Field* radius = fields.take("radius");
    return makerOf<Box>(fields.need("rect").rect(), fill ? std::optional(fill->color()) : std::nullopt,
                        radius ? radius->number() : 0);
}

} // namespace platform
