#pragma once

#include "Programs.h"

namespace studio {

// Mixes the layers of an effect's recipe, at the level that its volume factor brings to the one asked for.
Audio renderRecipe(const std::filesystem::path& file, double volume, const Programs& programs);

} // namespace studio
