#pragma once

#include <string_view>

namespace minigames {

/// The marks that change how the board treats a block.
namespace BlockProperties {
/// Never moves or matches, and nothing falls through it.
inline constexpr std::string_view STATIC = "STATIC";
/// The player cannot swap it. Every armoured block counts as having this.
inline constexpr std::string_view BLOCK_MOVEMENT = "BLOCK_MOVEMENT";
inline constexpr std::string_view MATCH_NONE = "MATCH_NONE";
/// Joins a group of any type, but starts none.
inline constexpr std::string_view MATCH_ALL = "MATCH_ALL";
/// Its node is not activated when it is destroyed.
inline constexpr std::string_view SKIP_EFFECT = "SKIP_EFFECT";
/// Stays on its node while other blocks fall past it.
inline constexpr std::string_view GHOST = "GHOST";
/// Power-ups and blasts leave it out.
inline constexpr std::string_view INDESTRUCTIBLE = "INDESTRUCTIBLE";
inline constexpr std::string_view DESTROY_BY_NEARBY_MATCH = "DESTROY_BY_NEARBY_MATCH";
inline constexpr std::string_view DESTROY_BY_SHUFFLE = "DESTROY_BY_SHUFFLE";
inline constexpr std::string_view ADD_MANA = "ADD_MANA";
inline constexpr std::string_view ADD_DAMAGE = "ADD_DAMAGE";
inline constexpr std::string_view MULTI_MANA = "MULTI_MANA";
/// Acts when swapped; the parameter names how.
inline constexpr std::string_view SWAP_ACTION = "SWAP_ACTION";
/// Detonates when destroyed; the parameter names how.
inline constexpr std::string_view DESTROY_ACTION = "DESTROY_ACTION";
/// Is a group by itself.
inline constexpr std::string_view AUTO_DESTROY = "AUTO_DESTROY";
/// Matches only right after the player has swapped it.
inline constexpr std::string_view MATCH_IF_SWAP = "MATCH_IF_SWAP";
inline constexpr std::string_view CHAIN = "CHAIN";
inline constexpr std::string_view IN_CENTER = "IN_CENTER";
inline constexpr std::string_view GROW = "GROW";
inline constexpr std::string_view CAGE = "CAGE";
inline constexpr std::string_view DELIVERY = "DELIVERY";
} // namespace BlockProperties

} // namespace minigames
