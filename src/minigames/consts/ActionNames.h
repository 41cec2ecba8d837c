/*
 * Holds the texts that identify actions in skill data, so that code can refer to them by constant.
 * The views point at string literals, which live as long as the program, and may be stored without
 * copying. In most entries the value repeats the identifier, but a few differ, so text should be
 * taken from the constant and not rebuilt from its name.
 */
#pragma once

#include <string_view>

namespace minigames {

/// The actions that a skill's outcome entries may name.
namespace ActionNames {
inline constexpr std::string_view ACTION_MODIFY_VALUE = "ACTION_MODIFY_VALUE";
// This text also begins ACTION_CHANGE_BLOCK_PROBABILITY, so the two need a comparison of the whole
// string.
inline constexpr std::string_view ACTION_CHANGE_BLOCK = "ACTION_CHANGE_BLOCK";
inline constexpr std::string_view ACTION_ADD_HP = "ACTION_ADD_HP";
inline constexpr std::string_view ACTION_FIREBALL_HIT = "ACTION_FIREBALL_HIT";
// ACTION_DEAL_DAMAGE_FROM_GEM starts with this text, and a prefix test would confuse them.
inline constexpr std::string_view ACTION_DEAL_DAMAGE = "ACTION_DEAL_DAMAGE";
// A separate value from ACTION_DAMAGE_NORMAL_STRIKE further down; neither stands in for the other.
inline constexpr std::string_view ACTION_DAMAGE_STRIKE = "ACTION_DAMAGE_STRIKE";
inline constexpr std::string_view ACTION_DAMAGE_PLASMA_STRIKE = "ACTION_DAMAGE_PLASMA_STRIKE";
inline constexpr std::string_view ACTION_DESTROY_ALL_BY_TYPE = "ACTION_DESTROY_ALL_BY_TYPE";
inline constexpr std::string_view ACTION_ADD_TURN_TIME = "ACTION_ADD_TURN_TIME";
inline constexpr std::string_view ACTION_CHANGE_ALL_BLOCKS_BY_TYPE = "ACTION_CHANGE_ALL_BLOCKS_BY_TYPE";
inline constexpr std::string_view ACTION_DRAIN_MANA = "ACTION_DRAIN_MANA";
inline constexpr std::string_view ACTION_TRANSFER_MANA = "ACTION_TRANSFER_MANA";
inline constexpr std::string_view ACTION_HEAL = "ACTION_HEAL";
inline constexpr std::string_view ACTION_BLOCK_BOARD_AREA = "ACTION_BLOCK_BOARD_AREA";
inline constexpr std::string_view ACTION_ADD_REMOVE_CONTROL_SKILLS = "ACTION_ADD_REMOVE_CONTROL_SKILLS";
inline constexpr std::string_view ACTION_DESTROY_SINGLE = "ACTION_DESTROY_SINGLE";
// The value lacks the ACTION_ prefix of its identifier, and data that includes the prefix would
// not equal it.
inline constexpr std::string_view ACTION_CHANGE_CURSE_COUNTER = "CHANGE_CURSE_COUNTER";
// Here too the value goes without the prefix.
inline constexpr std::string_view ACTION_REFLECT_DAMAGE = "REFLECT_DAMAGE";
inline constexpr std::string_view ACTION_SLOW_BLOCKS = "ACTION_SLOW_BLOCKS";
// The last of the three values without the prefix; a check that action names start with ACTION_
// would reject them.
inline constexpr std::string_view ACTION_DRAIN_BLOCKS_COLOR = "DRAIN_BLOCKS_COLOR";
inline constexpr std::string_view ACTION_FREE_MOVE = "ACTION_FREE_MOVE";
inline constexpr std::string_view ACTION_DEAL_DAMAGE_FROM_GEM = "ACTION_DEAL_DAMAGE_FROM_GEM";
inline constexpr std::string_view ACTION_CHARGE_SPELL_WITH_MANA = "ACTION_CHARGE_SPELL_WITH_MANA";
inline constexpr std::string_view ACTION_SHIELD_VISUAL = "ACTION_SHIELD_VISUAL";
inline constexpr std::string_view ACTION_INCREASE_SHIELD = "ACTION_INCREASE_SHIELD";
// Rows and columns have separate names, so code that handles both must test for
// ACTION_DESTROY_COLUMN as well.
inline constexpr std::string_view ACTION_DESTROY_ROW = "ACTION_DESTROY_ROW";
inline constexpr std::string_view ACTION_HINT = "ACTION_HINT";
inline constexpr std::string_view ACTION_SELECT_AND_CHANGE = "ACTION_SELECT_AND_CHANGE";
inline constexpr std::string_view ACTION_DAMAGE_FIRE_STRIKE = "ACTION_DAMAGE_FIRE_STRIKE";
inline constexpr std::string_view ACTION_DAMAGE_ICE_STRIKE = "ACTION_DAMAGE_ICE_STRIKE";
inline constexpr std::string_view ACTION_DAMAGE_ELECTRIC_STRIKE = "ACTION_DAMAGE_ELECTRIC_STRIKE";
inline constexpr std::string_view ACTION_DAMAGE_NORMAL_STRIKE = "ACTION_DAMAGE_NORMAL_STRIKE";
inline constexpr std::string_view ACTION_CHANGE_BLOCK_PROBABILITY = "ACTION_CHANGE_BLOCK_PROBABILITY";
inline constexpr std::string_view ACTION_DAMAGE_OVER_TIME = "ACTION_DAMAGE_OVER_TIME";
inline constexpr std::string_view ACTION_REARRANGE_TO_MATCHES = "ACTION_REARRANGE_TO_MATCHES";
inline constexpr std::string_view ACTION_ADD_SWAP_TO_BLOCK = "ACTION_ADD_SWAP_TO_BLOCK";
inline constexpr std::string_view ACTION_DESTROY_COLUMN = "ACTION_DESTROY_COLUMN";
// Distinct from ACTION_FREE_MOVE, which has its own value above.
inline constexpr std::string_view ACTION_FREE_SWAP = "ACTION_FREE_SWAP";
// Differs from ACTION_BLOCK_BOARD_AREA only in the verb, so the two are easily mixed up when
// editing.
inline constexpr std::string_view ACTION_DESTROY_BOARD_AREA = "ACTION_DESTROY_BOARD_AREA";
} // namespace ActionNames

} // namespace minigames
