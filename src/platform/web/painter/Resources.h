#pragma once

#include "platform/web/Page.h"

namespace platform::painter {

// The images and stylesheets of a page, as far as the game has fetched them. It notes those that were asked
// for in vain.
class Resources {
public:
    explicit Resources(const PageSource& source) : bodies_(source.resources), base_(source.url) {}

    void setBase(const std::string& url) { base_ = resolve(url); }
    // The whole address, or "" if there is none. Without a `base` it is the page's.
    std::string resolve(const std::string& reference, const std::string& base = {}) const;

    // Each is empty if it is missing or, for an image, no PNG, JPEG or GIF.
    std::string body(const std::string& url);
    const Image& image(const std::string& url);

    const std::vector<std::string>& wanted() const { return wanted_; }

private:
    const std::map<std::string, std::string>& bodies_;
    std::string base_;
    std::map<std::string, Image> images_;
    std::vector<std::string> wanted_;
};

} // namespace platform::painter
