#pragma once

#include <string_view>

namespace minigames {

/// What a special block does when it is destroyed: the DESTROY_ACTION of its entry in descriptions.json.
namespace DestroyActions {
inline constexpr std::string_view RAINBOW = "rainbow";
inline constexpr std::string_view BOMB = "bomb";
inline constexpr std::string_view CASCADE = "cascade";
inline constexpr std::string_view X = "x";
inline constexpr std::string_view VLINE = "vline";
inline constexpr std::string_view HLINE = "hline";
inline constexpr std::string_view FISH = "fish";
} // namespace DestroyActions

/// What a special block brings to a combination when it is swapped: the SWAP_ACTION of its entry in descriptions.json.
namespace SwapValues {
inline constexpr std::string_view RAINBOW = "rainbow";
inline constexpr std::string_view FISH = "fish";
inline constexpr std::string_view BOMB = "bomb";
inline constexpr std::string_view LINE = "line";
/// A combination also knows these two, which no block in descriptions.json carries.
inline constexpr std::string_view POWER_BLOCK = "powerBlock";
inline constexpr std::string_view AMPLIFIER = "amplifier";
} // namespace SwapValues

} // namespace minigames
