#pragma once

#include "screen/SideButton.h"

namespace screen {

// Opens the list of evidence.
using ItemBtn = SideButton;

} // namespace screen
