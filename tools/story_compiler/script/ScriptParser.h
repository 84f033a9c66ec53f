#pragma once

#include <filesystem>
#include <istream>
#include <span>

#include "script/Story.h"

namespace script {

// Reads one section's script (docs/scripts.md). Throws a ScriptError at its first mistake.
Script parseScript(std::istream& source, const std::filesystem::path& file, std::span<const Item> items);

} // namespace script
