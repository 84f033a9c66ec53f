#pragma once

#include <string>
#include <vector>

#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing.h"
#include "platform/drawing/DrawingLibrary.h"

namespace platform {

// A drawing with everything chosen that its switches and variables depend on.
struct Variant {
    // Throws for a tag that the drawing does not offer. A word with "=" in it sets a palette entry.
    Variant(std::shared_ptr<const Drawing> drawing, const std::vector<std::string>& words,
            Palette inherited = {});
    // The part that `group` places inside `owner`.
    Variant(std::shared_ptr<const Drawing> part, pugi::xml_node group, const Variant& owner);

    bool keeps(pugi::xml_node node) const;
    // Replaces each var(--name) in an attribute's value.
    std::string resolve(std::string value) const;
    Rect viewBox() const;

    std::shared_ptr<const Drawing> drawing;
    Tags tags;
    Palette palette;

private:
    void readPalettes(const Palette& overrides);
};

// Writes variants of drawings, and the parts in them, into one plain SVG document.
class SvgWriter {
public:
    explicit SvgWriter(const DrawingLibrary& library) : library_(library) {}

    void add(const Variant& variant, const Matrix& placement = {}, const Grading& grading = {});
    SvgDocument finish(const Rect& viewBox) const;

private:
    struct Scope {
        const Variant& variant;
        std::string idPrefix;
        Grading grading;
        int depth;
    };

    void writeDrawing(const Variant& variant, const Grading& grading, int depth);
    void writeChildren(pugi::xml_node parent, const Scope& scope);
    void writeElement(pugi::xml_node element, const Scope& outer);
    void writeAttributes(pugi::xml_node element, const Scope& scope);

    const DrawingLibrary& library_;
    std::map<std::string, std::shared_ptr<const Drawing>> parts_;
    std::string body_;
    int instances_ = 0;
};

} // namespace platform
