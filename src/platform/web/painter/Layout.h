#pragma once

#include "platform/web/Page.h"

namespace platform::painter {

// Lays the page out and paints it, unless it may ask for resources and lacks some.
Page layOut(const PageSource& source);

} // namespace platform::painter
