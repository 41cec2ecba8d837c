#pragma once

#include <string_view>

namespace minigames {

/// What a special block does when it is destroyed, as its description names it.
namespace DestroyActions {
inline constexpr std::string_view RAINBOW = "rainbow";
inline constexpr std::string_view BOMB = "bomb";
inline constexpr std::string_view CASCADE = "cascade";
inline constexpr std::string_view X = "x";
inline constexpr std::string_view VLINE = "vline";
inline constexpr std::string_view HLINE = "hline";
inline constexpr std::string_view FISH = "fish";
} // namespace DestroyActions

/// What a special block brings to a combination when it is swapped, as its description names it.
namespace SwapValues {
inline constexpr std::string_view RAINBOW = "rainbow";
inline constexpr std::string_view FISH = "fish";
inline constexpr std::string_view BOMB = "bomb";
inline constexpr std::string_view LINE = "line";
/// Combinations know these two as well, though none of our blocks carries them yet.
inline constexpr std::string_view POWER_BLOCK = "powerBlock";
inline constexpr std::string_view AMPLIFIER = "amplifier";
} // namespace SwapValues

} // namespace minigames
