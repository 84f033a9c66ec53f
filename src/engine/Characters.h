#pragma once

#include <string_view>

namespace engine {

// The three roles: the player, his girlfriend and the second woman.
inline constexpr int kOre = 0;
inline constexpr int kKano = 1;
inline constexpr int kGal = 2;

inline constexpr std::string_view kOreName = "[俺]";
inline constexpr std::string_view kKanoName = "[カノジョ]";
inline constexpr std::string_view kGalName = "[ギャル]";

} // namespace engine
