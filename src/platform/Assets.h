#pragma once

#include <filesystem>

namespace platform {

// The folder of drawings and clips: `assets` beside the build folder that holds the running program. Throws
// std::runtime_error if there is none.
std::filesystem::path findAssets();

// The folder of rendered sounds inside that build folder. It need not exist.
std::filesystem::path findSounds();

} // namespace platform
