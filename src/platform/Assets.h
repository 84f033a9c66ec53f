#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The folder of drawings and clips: `assets` beside the build folder that holds the running program. Throws
// std::runtime_error if there is none.
std::filesystem::path findAssets();

// The folder of rendered sounds inside that build folder. It need not exist.
std::filesystem::path findSounds();

// A program that the game runs, inside that build folder. It need not exist.
std::filesystem::path findHelper(const std::string& name);

// The whole of an asset's file. Throws ContentError if it cannot be read.
std::string readText(const std::filesystem::path& file);

} // namespace platform
