/*
 * Flattens drawings and the parts they use into one SVG body. A Variant joins a Drawing with the
 * tags and palette of one use, and tells which nodes are kept and what var() and calc() come to.
 * SvgWriter::add walks its tree: writeDrawing opens a group, writeChildren filters the nodes, and
 * writeElement writes one and returns to writeDrawing for a part. A Scope carries grading, id
 * prefix and depth down the tree, while the body, the instance count and the loaded parts are
 * shared by all that one writer adds.
 */
#include "platform/drawing/SvgWriter.h"

#include <algorithm>

#include "platform/ContentError.h"
#include "platform/Strings.h"

namespace platform {
namespace {

// Stops a part that contains itself, which would otherwise recurse without end.
constexpr int kMaxPartDepth = 12;

[[noreturn]] void fail(const Drawing& drawing, const std::string& problem) {
    throw ContentError(drawing.name + ".svg: " + problem);
}

std::string numbers(std::initializer_list<double> values) {
    std::string text;
    for (const double value : values) text += (text.empty() ? "" : " ") + std::to_string(value);
    return text;
}

// Replaces each calc(a OP b), innermost first.
std::string calculate(const Drawing& drawing, std::string value) {
    constexpr std::string_view kOpening = "calc(";
    // The last "calc(" holds no other, so the next ")" is its own: calc(2 * calc(1 + 3)) becomes
    // calc(2 * 4.000000) and then 8.000000. The operator needs spaces round it, since exactly
    // three words are expected.
    for (auto start = value.rfind(kOpening); start != std::string::npos;
         start = value.rfind(kOpening, start)) {
        const auto length = value.find(')', start) - start;
        const auto words = split(value.substr(start + kOpening.size(), length - kOpening.size()));
        const auto a = words.size() == 3 ? parseNumber(words[0]) : std::nullopt;
        const auto b = words.size() == 3 ? parseNumber(words[2]) : std::nullopt;
        if (!a || !b) fail(drawing, "cannot work out " + value);
        const char sign = words[1].front();
        const double result = sign == '+' ? *a + *b : sign == '-' ? *a - *b : sign == '*' ? *a * *b : *a / *b;
        value.replace(start, length + 1, std::to_string(result));
    }
    return value;
}

bool isPaint(std::string_view attribute) {
    return attribute == "fill" || attribute == "stroke" || attribute.ends_with("color");
}

} // namespace

Variant::Variant(std::shared_ptr<const Drawing> source, const std::vector<std::string>& words,
                 Palette inherited)
    : drawing(std::move(source)), palette(std::move(inherited)) {
    std::vector<std::string> asked;
    Palette overrides;
    for (const auto& word : words) {
        if (const auto equals = word.find('='); equals != std::string::npos) {
            overrides[word.substr(0, equals)] = word.substr(equals + 1);
        } else if (drawing->offers(word)) {
            asked.push_back(word);
        } else {
            fail(*drawing, "no option \"" + word + "\"");
        }
    }
    // The tags must be settled before the palettes are read, as keeps() uses them to tell which
    // palettes apply.
    tags = drawing->activeTags(asked, {});
    readPalettes(overrides);
}

// A part starts from its owner's tags and palette. Its data-tags and data-palette are resolved
// with the owner's variables, so "skin: var(--coat)" hands the owner's coat down as the part's
// skin. The tags are worked out through `drawing`, which must therefore be declared before them in
// the class. Unlike in a request, a tag that the part does not offer is no error.
Variant::Variant(std::shared_ptr<const Drawing> part, pugi::xml_node group, const Variant& owner)
    : drawing(std::move(part)),
      tags(drawing->activeTags(split(owner.resolve(group.attribute("data-tags").value())), owner.tags)),
      palette(owner.palette) {
    Palette overrides;
    for (const std::string_view entry : split(group.attribute("data-palette").value(), ";")) {
        const auto colon = entry.find(':');
        if (colon == std::string::npos) fail(*owner.drawing, "bad data-palette entry " + std::string(entry));
        overrides[std::string(trimmed(entry.substr(0, colon)))] =
            owner.resolve(std::string(trimmed(entry.substr(colon + 1))));
    }
    readPalettes(overrides);
}

// Overrides win over the drawing's own palettes, and those over what was inherited. The overrides
// go in first so that palette entries can refer to them. An entry w="var(--w, 240)" keeps an
// inherited w and else gives 240, because the right side is resolved before palette[name] is
// created.
void Variant::readPalettes(const Palette& overrides) {
    for (const auto& [name, value] : overrides) palette[name] = value;
    for (const auto node : drawing->root().children("palette")) {
        if (!keeps(node)) continue;
        for (const auto entry : node.attributes()) {
            const std::string name = entry.name();
            if (!name.starts_with("data-") && !overrides.contains(name))
                palette[name] = resolve(entry.value());
        }
    }
}

bool Variant::keeps(pugi::xml_node node) const {
    const auto anyActive = [&](pugi::xml_attribute list) {
        return std::ranges::any_of(split(list.value()), [&](const auto& tag) { return tags.contains(tag); });
    };
    // A node without data-when is kept by default; data-unless can still drop it, and wins when
    // both match.
    const auto when = node.attribute("data-when");
    return (!when || anyActive(when)) && !anyActive(node.attribute("data-unless"));
}

std::string Variant::resolve(std::string value) const {
    constexpr std::string_view kOpening = "var(--";
    // From the back, so that a fallback may itself be a variable.
    for (auto start = value.rfind(kOpening); start != std::string::npos;
         start = value.rfind(kOpening, start)) {
        const auto end = value.find(')', start);
        if (end == std::string::npos) fail(*drawing, "unclosed " + value.substr(start));
        const std::string inside = value.substr(start + kOpening.size(), end - start - kOpening.size());
        const auto comma = inside.find(',');
        const auto found = palette.find(inside.substr(0, comma));
        if (found == palette.end() && comma == std::string::npos)
            fail(*drawing, "undefined var(--" + inside + ")");
        value.replace(
            start, end - start + 1,
            found != palette.end() ? found->second : std::string(trimmed(inside.substr(comma + 1))));
    }
    // Comes last so that sums can use variables: with w as 240, calc(var(--w) / 2) turns into
    // calc(240 / 2) and then 120.000000.
    return calculate(*drawing, std::move(value));
}

Rect Variant::viewBox() const {
    const auto words = split(resolve(drawing->attribute("viewBox")), " ,");
    if (words.size() != 4) fail(*drawing, "the root needs a viewBox");
    const auto at = [&](int i) { return parseNumber(words[i]).value_or(0); };
    return {at(0), at(1), at(2), at(3)};
}

void SvgWriter::add(const Variant& variant, const Matrix& m, const Grading& grading) {
    body_ += "<g transform=\"matrix(" + numbers({m.a, m.b, m.c, m.d, m.tx, m.ty}) + ")\">";
    writeDrawing(variant, grading, 0);
    body_ += "</g>";
}

SvgDocument SvgWriter::finish(const Rect& box) const {
    return {
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox=")" +
            numbers({box.x, box.y, box.width, box.height}) + "\">" + body_ + "</svg>",
        box};
}

void SvgWriter::writeDrawing(const Variant& variant, const Grading& grading, int depth) {
    if (depth > kMaxPartDepth) fail(*variant.drawing, "parts nest without end");
    // Ids must be unique within a document, yet a part may be drawn many times, so each instance
    // gets its own prefix: d0-, d1- and so on.
    const Scope scope{variant, "d" + std::to_string(instances_++) + "-", grading, depth};
    body_ += "<g";
    writeAttributes(variant.drawing->root(), scope);
    body_ += '>';
    writeChildren(variant.drawing->root(), scope);
    body_ += "</g>";
}

void SvgWriter::writeChildren(pugi::xml_node parent, const Scope& scope) {
    for (const auto node : parent.children()) {
        const std::string_view name = node.name();
        if (node.type() == pugi::node_pcdata) {
            body_ += escapeMarkup(scope.variant.resolve(node.value()));
        } else if (name != "palette" && name != "alias" && scope.variant.keeps(node)) {
            writeElement(node, scope);
        }
    }
}

void SvgWriter::writeElement(pugi::xml_node element, const Scope& outer) {
    // A copy, so that a tint reaches this element, its part and its children but not its siblings.
    Scope scope = outer;
    const std::string name = element.name();
    if (name == "mask") scope.grading = {}; // a mask's colours are coverage
    if (const auto attribute = element.attribute("data-tint")) {
        const auto tint = Color::parse(scope.variant.resolve(attribute.value()));
        if (!tint) fail(*scope.variant.drawing, std::string("bad data-tint ") + attribute.value());
        scope.grading.tint = scope.grading.tint * *tint;
    }
    body_ += '<' + name;
    writeAttributes(element, scope);
    body_ += '>';
    if (const auto part = element.attribute("data-drawing")) {
        const std::string partName = scope.variant.resolve(part.value());
        // Loaded once per writer, however often the part is used.
        auto& drawing = parts_[partName];
        if (!drawing) drawing = library_.load(partName);
        writeDrawing(Variant(drawing, element, scope.variant), scope.grading, scope.depth + 1);
    }
    // Comes after the part, so that the element's own children are painted over it.
    writeChildren(element, scope);
    body_ += "</" + name + '>';
}

void SvgWriter::writeAttributes(pugi::xml_node element, const Scope& scope) {
    for (const auto attribute : element.attributes()) {
        const std::string name = attribute.name();
        if (name.starts_with("data-") || name.starts_with("xmlns")) continue;
        std::string value = scope.variant.resolve(attribute.value());
        if (name == "id") {
            value.insert(0, scope.idPrefix);
        } else if (value.starts_with("url(#") || (name.ends_with("href") && value.starts_with('#'))) {
            // References must follow the renamed ids: under the prefix d3-, url(#glow) becomes
            // url(#d3-glow).
            value.insert(value.find('#') + 1, scope.idPrefix);
        } else if (isPaint(name)) {
            // Only "#" colours are graded; "none", a named colour or a colour inside a style
            // attribute passes as it is.
            if (const auto color = Color::parse(value)) value = scope.grading.apply(*color).hex();
        }
        body_ += ' ' + name + "=\"" + escapeMarkup(value) + '"';
    }
}

} // namespace platform
