#pragma once

#include <string_view>

namespace minigames {

/// The parameters of DESTROY_ACTION: what a special block does when it is destroyed.
namespace DestroyActions {
inline constexpr std::string_view RAINBOW = "rainbow";
inline constexpr std::string_view BOMB = "bomb";
inline constexpr std::string_view CASCADE = "cascade";
inline constexpr std::string_view X = "x";
inline constexpr std::string_view VLINE = "vline";
inline constexpr std::string_view HLINE = "hline";
inline constexpr std::string_view FISH = "fish";
} // namespace DestroyActions

/// The parameters of SWAP_ACTION: what a special block brings to a combination.
namespace SwapValues {
inline constexpr std::string_view RAINBOW = "rainbow";
inline constexpr std::string_view FISH = "fish";
inline constexpr std::string_view BOMB = "bomb";
inline constexpr std::string_view LINE = "line";
/// No block of this game carries these two.
inline constexpr std::string_view POWER_BLOCK = "powerBlock";
inline constexpr std::string_view AMPLIFIER = "amplifier";
} // namespace SwapValues

} // namespace minigames
