#pragma once

#include <span>
#include <string_view>

#include "engine/Page.h"
#include "script/Story.h"

namespace script {

// Carries out on the page what stands between a command's square brackets. The page may come to
// point into the command's text.
void applyCommand(std::string_view command, engine::Page& page, std::span<const Item> items);

} // namespace script
