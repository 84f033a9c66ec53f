#pragma once

#include <stdexcept>

namespace platform {

// A drawing, picture or clip that cannot be used. The text names the file, and the line where one is known.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
