#pragma once

#include <string_view>

/// The boosters that a player can take into a level.
namespace minigames::BoosterNames {

/// A clown on the board.
inline constexpr std::string_view RAINBOW = "feedA";
inline constexpr std::string_view EXTRA_MOVES = "feedB";
/// A balloon or a diagonal breaker of any colour.
inline constexpr std::string_view BLAST = "feedC";

} // namespace minigames::BoosterNames
