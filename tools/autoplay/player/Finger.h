#pragma once

#include <optional>
#include <string_view>

#include "platform/Geometry.h"

namespace platform {
class Clip;
class Node;
} // namespace platform

// Touching the screen as a player does: only what is on show, and only where nothing lies over it.
namespace autoplay {

// A point at which a press would land on the node.
std::optional<platform::Point> reachablePoint(const platform::Node& node);

// These tell whether there was anything to tap.
bool tap(const platform::Node& node);
bool tap(const platform::Clip& owner, std::string_view path);

} // namespace autoplay
