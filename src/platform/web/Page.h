#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/render/Image.h"

namespace platform {

// What the page painter is asked to lay out. A CSS pixel is a stage unit.
struct PageSource {
    std::string url;
    std::string html;
    std::map<std::string, std::string> resources; // Images and stylesheets by address; empty if they failed.
    int width = 0;
    int height = 0;
    double scale = 1;   // Pixels to the unit.
    bool mayAsk = true; // For more resources, in place of painting without them.
};

// What the painter answers: either the resources that it lacks, or the whole page as one picture.
struct Page {
    struct Link {
        Rect box;
        std::string url;
    };

    std::vector<std::string> wanted;
    std::string title;
    std::vector<Link> links; // Back to front.
    int width = 0;
    int height = 0;
    Image picture;
};

// Both as they pass between the game and the painter. Reading throws std::runtime_error on broken data.
void write(std::ostream& out, const PageSource& source);
void write(std::ostream& out, const Page& page);
PageSource readPageSource(std::istream& in);
Page readPage(std::istream& in);

} // namespace platform
